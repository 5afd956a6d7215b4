// How the Alpine street's customers differ: a mountain village's crowd of a
// mountain guide, a ski patroller, a yodeller and a grandmother in her felt
// hat; the black forest cake is their dessert, asked for only while the
// stand has slices to give.

#include "customers/customer_street.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_street.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet AlpineCustomerStreet() {
  CustomerStreet street;
  // Six names keep the kinds the daily quests count (officer, grandmother,
  // builder, office worker, skater, artist); the street mixes them in its own order.
  street.cast = {{"Yodeller_", false, false, false, Age::middle},
                 {"Cheesemaker_", false, false, true, Age::middle},
                 {"Skating_Snowboarder_", false, true, false, Age::child},
                 {"Police_Ski_Patrol_", false, false, false, Age::young},
                 {"Mountain_Guide_", true, false, false, Age::old},
                 {"Office_Innkeeper_", false, false, true, Age::middle},
                 {"Pigtails_Girl_", false, true, true, Age::child},
                 {"Grand_Mother_Felt_Hat_", false, false, true, Age::old},
                 {"Artist_Woodcarver_", true, false, false, Age::old},
                 {"Construction_Woodcutter_", false, false, false, Age::middle}};
  // The level has no refill for an empty stand, so nobody waits for a slice that cannot come.
  street.dessertUnlocked = [] {
    return Global::AlpineBlackForestCakeUnlocked.Get() != 0 && Global::AlpineBlackForestCakeCount.Get() > 0;
  };
  street.pickDessert = [] { return static_cast<int>(alpine::kBlackForest); };
  street.lessonsDone = [] { return Global::TeachBratwurstDone.Get() && Global::TeachRostiDone.Get(); };
  return street;
}

}  // namespace kalvette
