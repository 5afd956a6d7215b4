// Who comes to the bakery counter: a pastel morning street of a florist, a
// postwoman, a cyclist and a grandmother with her shopping basket.

#include "customers/customer_street.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_street.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet BakeryCustomerStreet() {
  CustomerStreet street;
  // Six names keep the kinds the daily quests count (officer, grandmother,
  // builder, office worker, skater, artist); the street mixes them in its own order.
  street.cast = {
      {"Postwoman_", true, false, true, Age::young},         {"Florist_", false, false, true, Age::young},
      {"Artist_Painter_", true, false, false, Age::old},     {"Schoolboy_", false, true, false, Age::child},
      {"Office_Banker_", false, false, false, Age::middle},  {"Grand_Mother_Basket_", false, false, true, Age::old},
      {"Police_Gendarme_", false, false, false, Age::young}, {"Construction_Roofer_", false, false, false, Age::middle},
      {"Skating_Roller_", false, true, true, Age::child},    {"Cyclist_", false, false, false, Age::young}};
  // Asked for only while the stand has donuts to give.
  street.dessertUnlocked = [] { return Global::DonutUnlocked.Get() != 0 && Global::DonutCount.Get() > 0; };
  street.pickDessert = [] { return static_cast<int>(kDonut); };
  // The glaze lesson of level 4 keeps its first customer to the cake.
  street.firstDessertCustomer = [] {
    return Global::levelNumber == 4 && !Global::IsGlazeUnlockingOnBoardingDone.Get() ? 1 : 0;
  };
  street.lessonPlace = 1;
  return street;
}

}  // namespace kalvette
