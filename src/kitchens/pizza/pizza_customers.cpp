// How the pizza street's customers differ: a brick city of night-shift
// workers, a cabbie and a nonna in her headscarf; the chocolate truffle is
// their dessert once it is unlocked, and every one asked for is counted for
// the truffle mission.

#include "customers/customer_street.h"
#include "kitchen/products.h"
#include "kitchens/pizza/pizza_product_ids.h"
#include "kitchens/pizza/pizza_street.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

CustomerStreet PizzaCustomerStreet() {
  CustomerStreet street;
  // Six names keep the kinds the daily quests count (officer, grandmother,
  // builder, office worker, skater, artist); the street mixes them in its own order.
  street.cast = {
      {"Cabbie_", false, false, false, Age::middle},         {"Nurse_", false, false, true, Age::young},
      {"Police_Patrol_", false, false, false, Age::middle},  {"Construction_Steel_", false, false, false, Age::middle},
      {"Grand_Mother_Nonna_", false, false, true, Age::old}, {"Skating_Ballcap_", false, true, false, Age::child},
      {"Office_Broker_", true, false, false, Age::young},    {"Puffs_Girl_", false, true, true, Age::child},
      {"Artist_Spray_", false, false, false, Age::young},    {"Dogwalker_", true, false, true, Age::young}};
  street.dessertUnlocked = [] { return Global::ChocolateTruffleUnlocked.Get() != 0; };
  street.pickDessert = [] {
    ++Global::noOfChocolateTruffleOrderedInALevel;
    return static_cast<int>(PizzaProductIds::ChocolateTruffle);
  };
  // The first pizza lesson's customer orders the pizza alone.
  street.firstDessertCustomer = [] { return Global::isPizzaFirstOrderOnBoardingDone.Get() ? 0 : 1; };
  street.lessonPlace = 1;
  return street;
}

}  // namespace kalvette
