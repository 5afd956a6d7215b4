#pragma once
// The pictures of the chef challenge: its launcher on the city map, its
// popups there, and in an event level its HUD, result and pause popups.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> ChefChallengeShots();

}  // namespace playtest
