#pragma once
// A level of every street whose dessert stand sells a refill, with the stand
// run empty and its plus button showing, kitchen rows at their top so that
// every station the plus could cover is in the picture.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> RefillShots();

}  // namespace playtest
