// Who comes to the space street's counter: the ring station's crew and its
// visitors, a patrol officer in a flight suit, a grandmother on her first
// trip out, a hull welder, a mission clerk, a kid on a hover board, a mural
// painter of nebulae, and four of the station's own.

#include "customers/customer_street.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_street.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet SpaceCustomerStreet() {
  CustomerStreet street;
  for (const CustomerLook& look : space_art::kCast) street.cast.push_back(look);
  street.lessonsDone = [] { return Global::IsSpaceStreetGamePlayBoardingDone.Get(); };
  // Asked for only while the stand has churros to give.
  street.dessertUnlocked = [] {
    return Global::TessaractChurrosUnlocked.Get() != 0 && Global::TessaractChurrosCount.Get() > 0;
  };
  street.pickDessert = [] { return static_cast<int>(SpaceProductIds::tessaractChurros); };
  street.lessonPlace = 1;
  return street;
}

const CustomerStreet& SpaceStreet::Customers() const {
  static const CustomerStreet customers = SpaceCustomerStreet();
  return customers;
}

}  // namespace kalvette
