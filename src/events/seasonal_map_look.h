#pragma once
// The city map's landscape as the seasonal event dresses it: the strings of
// lights between the street cards, with their two looks, and the feast's
// decorations, handed to the event's manager.

#include "events/seasonal_event_manager.h"

namespace kalvette {

// Builds both onto the map's scrolling landscape (`grid`, in map pixels from its bottom left).
void AddSeasonalMapLook(platform::Node& grid, SeasonalEventManager& manager);

}  // namespace kalvette
