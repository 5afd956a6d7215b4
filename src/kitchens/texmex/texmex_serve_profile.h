#pragma once
// How the Tex-Mex street serves: dishes from the plates, smoothies from the
// blenders, corn and churros, each with its own counters, quest and sound.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& TexMexServeProfile();

}  // namespace kalvette
