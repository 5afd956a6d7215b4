#pragma once
// The pictures of the social features: the friends on the city map's cards,
// a stack fanned out with names, the map after the logout, and an in-app
// message of the live-operations service.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> SocialShots();

}  // namespace playtest
