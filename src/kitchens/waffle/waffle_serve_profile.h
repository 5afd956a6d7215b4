#pragma once
// How the waffle street serves each kind of product, and what its bin takes.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& WaffleServeProfile();

}  // namespace kalvette
