// Collecting the coin pile a customer left on the counter.

#include "kitchens/pasta/kitchen_manager.h"
#include "state/stored_ftue.h"

namespace kalvette {

void KitchenManager::CollectCoins(platform::Node& pile) {
  if (!Global::IsFTUECustomer01TipPickupEventRegistered.Get())
    Global::IsFTUECustomer01TipPickupEventRegistered.Set(true);
  CollectCoinPile(pile);
}

}  // namespace kalvette
