#pragma once
// The gift code popup: the code's field, its three hints, and the gift's
// panel with the coins and gems it holds and the claim button.

#include "platform/scene.h"

namespace kalvette {

class GiftBag;

GiftBag& BuildGiftBagView(platform::Scene& scene);

}  // namespace kalvette
