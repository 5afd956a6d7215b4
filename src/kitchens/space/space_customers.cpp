// Who comes to the space street's counter: the ring station's crew and its
// visitors, a patrol officer in a flight suit, a grandmother on her first
// trip out, a hull welder, a mission clerk, a kid on a hover board, a mural
// painter of nebulae, and four of the station's own.

#include "customers/customer_street.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_street.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet SpaceCustomerStreet() {
  CustomerStreet street;
  for (const CustomerLook& look : space_art::kCast) street.cast.push_back(look);
  street.lessonsDone = [] { return Global::IsSpaceStreetGamePlayBoardingDone.Get(); };
  return street;
}

const CustomerStreet& SpaceStreet::Customers() const {
  static const CustomerStreet customers = SpaceCustomerStreet();
  return customers;
}

}  // namespace kalvette
