#pragma once
// How the tapas street serves: counters, sounds, report names and tips by kind.

#include "kitchen/serve_profile.h"

namespace kalvette {

// A tipping customer's tip for an order of `itemsOrdered` items completed by
// `productId`: N × (13 − N) after a plate dish or croquette, N × (16 − N)
// after a fresca.
int TapasTip(int productId, int itemsOrdered);
const ServeProfile& TapasServeProfile();

}  // namespace kalvette
