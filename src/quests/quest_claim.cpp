// The quests tab's claim of a timed quest's reward.

#include <string>

#include "quests/achievement_rewards.h"
#include "quests/achievements_state.h"
#include "quests/custom_achievements_manager.h"
#include "quests/custom_quest_manager.h"
#include "quests/timed_quest_clock.h"
#include "state/quest_data.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/vx_data.h"

namespace kalvette {

// Pays the reward of one slot's quest or returns the reason for refusing. While the tests run,
// kPaid stands for "no refusal found"; the first test that fails decides, so a pending level-up is
// reported even when the quest is also locked. The slot is used as an array index after a quest
// was found for it.
AchievementClaim CustomAchievementsManager::ClaimQuests(int slot, glm::vec3 from) {
  Quest* quest = CustomQuestManager::CurrentQuest(slot);
  AchievementClaim refused = AchievementClaim::kPaid;
  if (!quest) {
    refused = AchievementClaim::kUnknown;
  } else if (Global::isPlayerLevelUp.Get()) {
    refused = AchievementClaim::kLevelUpPending;
  } else if (!quest->isUnlocked) {
    refused = AchievementClaim::kLocked;
  } else if (quest->isClaimed) {
    refused = AchievementClaim::kAlreadyClaimed;
  }
  if (refused != AchievementClaim::kPaid) {
    AchievementRewards::PlayRefused();
    return refused;
  }
  const auto at = static_cast<std::size_t>(slot);
  // Claimed and paid in the same frame: neither a second tap nor the period's
  // end may pay the same quest again.
  quest->isClaimed = true;
  // Kept beside the quest's own flag because Settle falls back on it when a slot has no quest, and
  // FillRows counts these flags for the gift box.
  Global::isQuestClaimed[at] = true;
  Flag::Write("isQuestClaimed" + std::to_string(slot), true);
  Global::SaveQuestData();
  VX_Data::Save();
  const int amount = TimedQuestClock::currentQuestRewardAmount[at];
  if (Global::shouldActivateQuestForPlayer.Get()) {
    // An amount of 25 gives questGC 25 and questPC 0; an amount of 4 gives questGC 0 and questPC
    // 4.
    Global::questGC = amount >= 10 ? amount : 0;
    Global::questPC = amount >= 10 ? 0 : amount;
    Global::questId = slot;
  }
  AchievementRewards::PayQuest(amount, from);
  AchievementRewards::RememberCityAndSave();
  if (AchievementsState* goals = AchievementsState::instance()) goals->UpdateUI();
  return AchievementClaim::kPaid;
}

}  // namespace kalvette
