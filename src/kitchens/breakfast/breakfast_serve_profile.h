#pragma once
// How the breakfast diner serves its plates, juice, pancakes and pastries.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& BreakfastServeProfile();

}  // namespace kalvette
