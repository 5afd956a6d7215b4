#pragma once
// The pictures of the pizza street's kitchen in play.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> PizzaShots();

}  // namespace playtest
