#pragma once
// How the barbecue street serves: plated dishes and trays, root beer,
// merchandise and the key lime pie, its own tips, and what the bin costs.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& BbqServeProfile();
// The tip for a customer whose last item was `productId`, out of `itemsOrdered`.
int BbqTip(int productId, int itemsOrdered);

}  // namespace kalvette
