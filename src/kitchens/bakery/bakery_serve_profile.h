#pragma once
// How the bakery serves: baked cakes from the ovens, hot chocolate from its
// machine, waffles from the iron and donuts after the meal.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& BakeryServeProfile();

}  // namespace kalvette
