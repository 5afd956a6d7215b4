#pragma once
// What the breakfast diner's automatic cooker makes: an egg, a rasher of
// bacon and a sausage, one line each, at the player's own stored levels.

#include "appliances/pan_plate_cooker.h"

namespace kalvette {

const PanPlateCookerMenu& BreakfastCookerMenu();

}  // namespace kalvette
