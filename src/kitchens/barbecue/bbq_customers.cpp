// How the barbecue street's customers differ: a country fair of ranchers, a
// fiddler and a grandmother in her sun bonnet; the key lime pie is their
// dessert, asked for only while the stand has slices to give.

#include "customers/customer_street.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_street.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet BbqCustomerStreet() {
  CustomerStreet street;
  // The first six names keep the kinds the daily quests count (officer,
  // grandmother, builder, office worker, skater, artist).
  street.cast = {{"Police_Ranger_"},
                 {"Grand_Mother_Bonnet_", true, false, true},
                 {"Construction_Farmhand_"},
                 {"Office_Auctioneer_", true},
                 {"Skating_Scout_", false, true},
                 {"Artist_Carver_"},
                 {"Braids_Girl_", false, true, true},
                 {"Rodeo_", false, false, true},
                 {"Beekeeper_", true, false, true},
                 {"Fiddler_"}};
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
