#pragma once
// How the ramen street serves: its counters, sounds and give-backs by kind.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& RamenServeProfile();

}  // namespace kalvette
