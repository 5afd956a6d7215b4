// The kitchen's calls into serving, placing on a plate and the bin.
// TODO(serving): each of these hands over to the shared serving sequence once
// it is joined to the kitchen's held item; until then nothing is served,
// placed or thrown away, and the held item goes back home.

#include "kitchen/kitchen.h"

namespace kalvette {

void Kitchen::CheckProduct(platform::Node& customer, platform::Node& item) {
  (void)customer;
  (void)item;
  matched = false;
}

void Kitchen::CheckAllCoinsCollected() {}

ScaledDeliveryItems Kitchen::CheckProductDelivery(platform::Node& customer, platform::Node& held) {
  (void)customer;
  (void)held;
  return {};
}

void Kitchen::ResetCustomerOrderScale() {}

void Kitchen::ResetCustomerOrderScale(int customerSlot) { (void)customerSlot; }

void Kitchen::PutSelectedToTarget(platform::Node& plate) {
  (void)plate;
  checkWithPlate = false;
  resetSelected();
}

void Kitchen::PutSelectedToTarget1(platform::Node& plate) {
  (void)plate;
  resetSelected1();
}

void Kitchen::HandleDustBin() {
  if (Holding()) resetSelected();
}

}  // namespace kalvette
