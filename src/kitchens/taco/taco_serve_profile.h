#pragma once
// How the taco street serves: its counters, sounds and give-backs by kind.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& TacoServeProfile();

}  // namespace kalvette
