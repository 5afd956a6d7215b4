// Who comes to the diner at breakfast: the morning shift on its way in, an
// officer on her beat, a grandmother in curlers, the paperboy and a
// schoolgirl before class.

#include "customers/customer_street.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "state/stored_desserts.h"

namespace kalvette {

CustomerStreet BreakfastCustomerStreet() {
  CustomerStreet street;
  for (const breakfast_art::CastName& person : breakfast_art::kCast)
    street.cast.push_back({person.prefix, person.glasses, person.kid, person.woman, person.age});
  // Once the pastries are unlocked some customers ask for one after their
  // meal; an empty stand is refilled from the level screen.
  street.dessertUnlocked = [] { return Global::BreakfastDanishPastryUnlock.Get() == 1; };
  street.pickDessert = [] { return BreakfastProductIds::danishPastry; };
  // The diner's missions count the women served one after another.
  street.countsWomenServed = true;
  return street;
}

}  // namespace kalvette
