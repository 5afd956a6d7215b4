#pragma once
// While a held item is dragged over a customer, the order icon it would
// fulfil grows, so the player sees the drop will be taken; when the finger
// leaves, after a serve and when a bubble pops up, the icons go back to their
// resting size. The kitchen's drag handler owns the sequence and the scene's
// scales; these own the arithmetic.

#include <vector>

#include "kitchen/kitchen_records.h"
#include "platform/node.h"

namespace kalvette {

// The kitchen's preview settings. `resting` holds the icons' resting scales
// by kind: dish, coffee, garlic bread, side drinks, bruschetta, cheesecake;
// a street that names none has each dish icon grow from its bubble size.
// `cap` is how far above its resting scale a growing icon may get; it is
// lowered for good once a dessert icon has been dragged over.
struct PreviewScales {
  const std::vector<float>& resting;
  float growth;
  float& cap;
};

// Enlarges the icons of `customer` that `held` would fill; the record keeps
// the last one met (the lowest).
ScaledDeliveryItems PreviewDelivery(platform::Node& customer, platform::Node& held, PreviewScales scales);
// Puts one customer's order icons back to their resting scale by name.
void RestOrderIcons(platform::Node& customer, const std::vector<float>& resting);
// The same for the customer at counter slot `slot`, or for all (-1), skipping
// slots with nobody who has an order.
void RestCounterOrders(int slot, const std::vector<float>& resting);

}  // namespace kalvette
