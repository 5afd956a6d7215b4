#pragma once
// The pictures of the chef challenge: its launcher on the city map, its
// popups there, and in an event level its HUD, result and pause popups.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> ChefChallengeShots();
// The celebrity-chef event's: its launcher, popups and recipe book, and its level's HUD, result and pause popups.
std::vector<ShotPlan> CelebrityChefShots();
// The seasonal event: its badge on the city map, its popups, its board and reward on the level map.
std::vector<ShotPlan> SeasonalShots();

}  // namespace playtest
