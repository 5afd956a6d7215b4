// Enlarging the order icon a dragged item would fill. TODO(serving): the
// preview itself; until then no icon grows.

#include "kitchen/kitchen.h"

namespace kalvette {

ScaledDeliveryItems Kitchen::CheckProductDelivery(platform::Node& customer, platform::Node& held) {
  (void)customer;
  (void)held;
  return {};
}

void Kitchen::ResetCustomerOrderScale() {}

void Kitchen::ResetCustomerOrderScale(int customerSlot) { (void)customerSlot; }

}  // namespace kalvette
