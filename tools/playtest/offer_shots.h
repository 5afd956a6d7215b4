#pragma once
// The pictures of the bonus features over the city map: the daily reward calendar.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> OfferShots();

}  // namespace playtest
