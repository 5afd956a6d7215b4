#pragma once
// The pictures of the star haul: its panel on the city map, the info, reward
// and end panels, the jar button, and the result screen's jar with stars flying in.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> StarHaulShots();

}  // namespace playtest
