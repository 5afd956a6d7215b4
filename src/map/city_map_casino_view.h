#pragma once
// The casino's ship on the city map and the notice of what opens it.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class CitySelectionState;

// The ship at the map's left shore with its play button under a padlock; hidden at first.
void AddCasinoShip(platform::Node& grid, CitySelectionState& s);
// The padlock's notice: the casino's picture, its name and text, and the level that opens it.
void AddCasinoNotice(platform::Scene& scene, CitySelectionState& s);

}  // namespace kalvette
