#pragma once
// How the space street serves its plates, its neutron zing, its kababs and
// its churros: counters, windows, sounds, report names and the bin's rules.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& SpaceServeProfile();

// The star steak rush of ten seconds: every star steak dish served adds one,
// and the fourth is judged at once (the kitchen's clock starts the rush over).
void CountStarSteakRush();

}  // namespace kalvette
