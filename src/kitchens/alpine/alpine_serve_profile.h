#pragma once
// How the Alpine street serves: plated bratwurst and rosti, potato skins, the
// schorle and the fondue (handed over and shown again), and the black forest
// cake; its tips, and what the bin costs.

#include "kitchen/serve_profile.h"

namespace kalvette {

const ServeProfile& AlpineServeProfile();
// The tip for a customer whose last item was `productId`.
int AlpineTip(int productId, int itemsOrdered);

}  // namespace kalvette
