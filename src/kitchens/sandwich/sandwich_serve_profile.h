#pragma once
// How the sandwich street serves: its sandwiches, cola, soup and cookies.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& SandwichServeProfile();

}  // namespace kalvette
