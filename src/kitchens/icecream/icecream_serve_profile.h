#pragma once
// How the ice cream street serves: cones from the makers and the fridge,
// smoothies from their machine and cake pops after the meal.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& IcecreamServeProfile();

}  // namespace kalvette
