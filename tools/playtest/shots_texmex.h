#pragma once
// The Tex-Mex street's pictures, joined to the shots table.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> TexMexShots();

}  // namespace playtest
