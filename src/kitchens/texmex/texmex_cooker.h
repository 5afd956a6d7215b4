#pragma once
// What the Tex-Mex street's automatic cooker makes: a quesadilla, a chicken
// steak and a chimichanga, one pan each, at the player's own levels.

#include "appliances/pan_plate_cooker.h"

namespace kalvette {

const PanPlateCookerMenu& TexMexCookerMenu();

}  // namespace kalvette
