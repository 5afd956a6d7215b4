// Who comes to the taco stand at noon: a traffic officer with her whistle, a
// grandmother in a rebozo, a builder in a straw hat, an office worker in a
// guayabera, a kid on a skateboard, a muralist, and four of the market's own.

#include "customers/customer_street.h"
#include "kitchens/taco/taco_art_names.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_street.h"
#include "state/stored_desserts.h"

namespace kalvette {

const CustomerStreet& TacoStreet::Customers() const {
  static const CustomerStreet customers = [] {
    CustomerStreet street;
    for (const CustomerLook& look : taco_art::kCast) street.cast.push_back(look);
    // Nobody waits for a flan the stand has none of.
    street.dessertUnlocked = [] { return Global::TacoFlanUnlocked.Get() != 0 && Global::TacoFlanCount.Get() > 0; };
    street.pickDessert = [] { return static_cast<int>(taco::kFlan); };
    street.lessonsDone = taco_lessons::AllDone;
    return street;
  }();
  return customers;
}

}  // namespace kalvette
