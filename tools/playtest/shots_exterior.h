#pragma once
// The pictures of each street's exterior screen, half dressed and fully dressed.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> ExteriorShots();

}  // namespace playtest
