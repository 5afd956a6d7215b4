// Serving a customer. TODO(serving): matching the held item against the order,
// the bill, the tip and the counters; until then nothing is served, so a held
// item offered to a customer goes back home.

#include "kitchen/kitchen.h"

namespace kalvette {

void Kitchen::CheckProduct(platform::Node& customer, platform::Node& item) {
  (void)customer;
  (void)item;
  matched = false;
}

void Kitchen::CheckAllCoinsCollected() {}

}  // namespace kalvette
