// How the barbecue street's customers differ: a country fair of ranchers, a
// fiddler and a grandmother in her sun bonnet; the key lime pie is their
// dessert, asked for only while the stand has slices to give.

#include <climits>

#include "customers/customer_street.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_street.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {
namespace {

// The level from which an ingredient row of the street opens; never, without its row.
int IngredientUnlockLevel(int row) {
  const auto& all = UpgradeManager::ingredientUpgardePerCity;
  if (bbq::kCity >= static_cast<int>(all.size())) return INT_MAX;
  const auto& rows = all[bbq::kCity].ingredientUpgrade;
  return row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].unlockLevel : INT_MAX;
}

}  // namespace

CustomerStreet BbqCustomerStreet() {
  CustomerStreet street;
  // Six names keep the kinds the daily quests count (officer, grandmother,
  // builder, office worker, skater, artist); the street mixes them in its own order.
  street.cast = {
      {"Police_Ranger_", false, false, false, Age::middle}, {"Grand_Mother_Bonnet_", false, false, true, Age::old},
      {"Fiddler_", false, false, false, Age::young},        {"Construction_Farmhand_", false, false, false, Age::young},
      {"Rodeo_", false, false, true, Age::young},           {"Braids_Girl_", false, true, true, Age::child},
      {"Office_Auctioneer_", true, false, false, Age::old}, {"Beekeeper_", true, false, true, Age::middle},
      {"Artist_Carver_", false, false, false, Age::old},    {"Skating_Scout_", false, true, false, Age::child}};
  // The level has no refill for an empty stand, so nobody waits for a slice that cannot come.
  street.dessertUnlocked = [] {
    return Global::BBQKeyLimePieUnlock.Get() != 0 && Global::BBQKeyLimePieCount.Get() > 0;
  };
  street.pickDessert = [] { return static_cast<int>(bbq::kPie); };
  // The lesson customers of the mash, mac and cheese and corn dog levels order their lesson's dish alone.
  street.firstDessertCustomer = [] {
    int lo = Global::levelNumber == 1 && !Global::isMashPotatoOnBoardingDone.Get() ? 2 : 0;
    if (!Global::isMacNCheeseOnBoardingDone.Get() && Global::levelNumber >= IngredientUnlockLevel(6)) lo = 1;
    if (!Global::isCornDogOnBoardingDone.Get() && Global::levelNumber >= IngredientUnlockLevel(9)) lo = 1;
    return lo;
  };
  street.lessonsDone = [] {
    return Global::isMashPotatoOnBoardingDone.Get() && Global::isMacNCheeseOnBoardingDone.Get() &&
           Global::isCornDogOnBoardingDone.Get();
  };
  return street;
}

}  // namespace kalvette
