#pragma once
// The city map's view: the illustrated map with its seventeen street cards,
// the stat screen, the unlock and coming-soon popups, the all-levels popup
// and the weekly challenge's popups, each popup on its own canvas; every
// reference is handed to the map's rules and every button bound.

#include "platform/scene.h"

namespace kalvette {

class CitySelectionState;

void BuildCityMapInto(platform::Scene& scene, CitySelectionState& map);

}  // namespace kalvette
