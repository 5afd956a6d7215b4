#pragma once
// What the space street's automatic cooker makes: a star steak, a grilled
// space crab and an astro burrito, one pan each, at the player's own levels.

#include "appliances/pan_plate_cooker.h"

namespace kalvette {

const PanPlateCookerMenu& SpaceCookerMenu();

}  // namespace kalvette
