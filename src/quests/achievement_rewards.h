#pragma once
// The pieces of an achievement claim: whether it may go ahead, the icons that
// carry its coins and experience to the counters and pay them as they land,
// and the reports that follow.

#include <glm/vec3.hpp>

#include "quests/custom_achievements_manager.h"

namespace kalvette::AchievementRewards {

// kPaid when the claim may go ahead.
AchievementClaim Refusal(const CustomAchievements* achievement);
void PlayRefused();
// The first claim ends the claim lesson.
void CloseClaimLesson();
// In a street scene: the street becomes the last played one and the game is saved.
void RememberCityAndSave();
// Flies the achievement's coin and experience icons from the two positions; each pays its part as it lands.
void SendIcons(int id, glm::vec3 coinPosition, glm::vec3 xpPosition);
// Credits a timed quest's reward now (below 10 gems, otherwise coins) and flies its icons.
void PayQuest(int amount, glm::vec3 from);
void ReportToChannel(const CustomAchievements& achievement, int id);

}  // namespace kalvette::AchievementRewards
