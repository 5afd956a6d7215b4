#pragma once
// The parts of the city map's view that hold its gifts and notices.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class CitySelectionState;

// The welcome-back, fresh-player, lost-data and support popups.
void AddRewardPopups(platform::Scene& scene, CitySelectionState& s);
// The stat screen's bonus row: the claim button and the countdown at its right.
void AddDailyBonusControls(platform::Node& row, CitySelectionState& s);
// The stat screen's help buttons and their popup.
void AddStatHelp(platform::Scene& scene, platform::Node& page, CitySelectionState& s);
// The balloon that floats over the map.
void AddHotAirBalloon(platform::Node& grid, CitySelectionState& s);

}  // namespace kalvette
