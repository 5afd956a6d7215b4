#pragma once
// How the space street serves its plates, its neutron zing, its kababs and
// its churros: counters, windows, sounds, report names and the bin's rules.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& SpaceServeProfile();

}  // namespace kalvette
