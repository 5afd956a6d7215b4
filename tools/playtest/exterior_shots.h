#pragma once
// The pictures of a street's exterior screen, half dressed and fully dressed;
// each street's own shot file takes them of its street.

#include <string>

#include "playtest/shots.h"

namespace playtest {

// Half way along: some items up one or two levels, the rest still to buy; a card chosen.
ShotPlan HalfDressedExterior(std::string name, int city);
// Every item at its top level; a card chosen.
ShotPlan FullyDressedExterior(std::string name, int city);
// Nothing bought yet and a buy pressed with too few coins: the shortage message.
ShotPlan ShortOfCoinsExterior(std::string name, int city);

}  // namespace playtest
