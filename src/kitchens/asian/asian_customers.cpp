// Who comes to the noodle house at lunch: a traffic officer off his corner,
// a grandmother with her hair pinned up, a welder and a salaryman, a
// schoolboy on his board and a calligrapher, and the market's fishermen.

#include "customers/customer_street.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_street.h"
#include "state/stored_desserts.h"

namespace kalvette {

CustomerStreet AsianCustomerStreet() {
  CustomerStreet street;
  for (const asian_art::CastName& person : asian_art::kCast)
    street.cast.push_back({person.prefix, person.glasses, person.kid, person.woman, person.age});
  // Once the pudding is unlocked some customers ask for one after their
  // meal; an empty stand is refilled from the level screen.
  street.dessertUnlocked = [] { return Global::AsianPuddingUnlocked.Get() != 0; };
  street.pickDessert = [] { return AsianProductIds::pudding; };
  return street;
}

}  // namespace kalvette
