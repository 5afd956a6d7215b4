// Who comes to the ramen bar at night: a patrol officer off her beat, a
// grandmother in a kimono, a builder in a rain cape, a salaryman, a
// schoolkid on a skateboard, a manga artist, and four of the lane's own.

#include "customers/customer_street.h"
#include "kitchens/ramen/ramen_art_names.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_street.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet RamenCustomerStreet() {
  CustomerStreet street;
  for (const CustomerLook& look : ramen_art::kCast) street.cast.push_back(look);
  // Nobody waits for a mochi the stand has none of.
  street.dessertUnlocked = [] { return Global::RamenMochiUnlock.Get() != 0 && Global::RamenMochiCount.Get() > 0; };
  street.pickDessert = [] { return static_cast<int>(ramen::kMochi); };
  street.lessonsDone = [] {
    return Global::isRamenStreetLevel1OnBoardingDone.Get() && Global::isRamenStreetLevel11OnBoardingDone.Get() &&
           Global::isRamenStreetLevel27OnBoardingDone.Get();
  };
  return street;
}

const CustomerStreet& RamenStreet::Customers() const {
  static const CustomerStreet customers = RamenCustomerStreet();
  return customers;
}

}  // namespace kalvette
