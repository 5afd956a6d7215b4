#pragma once
// The pictures of the store: each tab, opened over the city map and over a street.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> StoreShots();

}  // namespace playtest
