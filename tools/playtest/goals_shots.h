#pragma once
// The pictures of the goals screen: each tab, claimable and claimed rows, the
// missions of a street and the menu scene's cover over them.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> GoalsShots();

}  // namespace playtest
