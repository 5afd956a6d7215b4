#pragma once
// The pictures of the barbecue street's kitchen in play.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> BarbecueShots();

}  // namespace playtest
