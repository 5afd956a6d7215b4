// How the barbecue street's customers differ: the key lime pie is their
// dessert, asked for only while the stand has slices to give.

#include "customers/customer_street.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_street.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet BbqCustomerStreet() {
  CustomerStreet street;
  // The level has no refill for an empty stand, so nobody waits for a slice that cannot come.
  street.dessertUnlocked = [] {
    return Global::BBQKeyLimePieUnlock.Get() != 0 && Global::BBQKeyLimePieCount.Get() > 0;
  };
  street.pickDessert = [] { return static_cast<int>(bbq::kPie); };
  street.lessonsDone = [] {
    return Global::isMashPotatoOnBoardingDone.Get() && Global::isMacNCheeseOnBoardingDone.Get() &&
           Global::isCornDogOnBoardingDone.Get();
  };
  return street;
}

}  // namespace kalvette
