#pragma once
// The pictures of the city map, the level map, the career screen and their popups.

#include <string>
#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> MapShots();

// A street's own level map, some way along: its first `won` levels won, the
// truck at the next and the items still ahead marked. Each street's shot file
// takes it of its street.
ShotPlan StreetLevelMap(std::string name, int city, int won);

}  // namespace playtest
