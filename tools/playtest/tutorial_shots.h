#pragma once
// The pictures of every guide step: its panel, the guide and the hand.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> TutorialShots();

}  // namespace playtest
