#pragma once
// What the noodle house's automatic cooker makes: tofu, fish and steak, one
// line each, at the player's own stored levels.

#include "appliances/pan_plate_cooker.h"

namespace kalvette {

const PanPlateCookerMenu& AsianCookerMenu();

}  // namespace kalvette
