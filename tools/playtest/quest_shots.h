#pragma once
// The pictures of the daily-quest panel on the city map: the day's quests,
// a quest ready to claim, a claimed one, the grand reward, the popup of
// quests claimed for the player, and the banner of a finished quest.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> QuestShots();

}  // namespace playtest
