#pragma once
// The pictures of the city map, the level map, the career screen and their popups.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> MapShots();

}  // namespace playtest
