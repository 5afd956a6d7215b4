// The sandwich street's kitchen upgrade screen: its four appliances, seven
// ingredients, the cola and soup, and the cookies with their refill.

#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using namespace sandwich;

// Builds the whole table by value, and Cards() keeps the one copy. Ingredient cards find their row
// through RowOf, while appliances and products name theirs directly, so a new ingredient needs its
// id wrapped the same way.
StreetCards MakeCards() {
  StreetCards s;
  // Entries without field names fill the card in declaration order, so a card with an unlock
  // condition must spell out both numbers before it. The cookies name their fields instead, which
  // lets them set drawnLevels and dessert and leave the rest at their defaults. The soup pot and
  // the soup test the same flag, so both conditions turn true together.
  s.cards = {
      {Kind::kAppliance, kColaMachine, "upgSandwichColaMachine", "colaMachine_"},
      {Kind::kAppliance, kGrills, "upgSandwichGrill", "Grill_"},
      {Kind::kAppliance, kPlates, "upgSandwichCounter", "plate_"},
      {Kind::kAppliance, kSoupPot, "upgSandwichSoupPot", "soupPot_", 3, 4, UnlockedWhen(Global::SoupUnlocked)},
      {Kind::kIngredient, RowOf(kBread), "upgSandwichBread", "breadTray_"},
      {Kind::kIngredient, RowOf(kCheese), "upgSandwichCheese", "cheeseTray_"},
      {Kind::kIngredient, RowOf(kAvocado), "upgSandwichAvocado", "avocadoTray_"},
      {Kind::kIngredient, RowOf(kTomato), "upgSandwichTomato", "tomatoTray_", 3, 4,
       UnlockedWhen(Global::SandwichTomatoUnlocked)},
      {Kind::kIngredient, RowOf(kLettuce), "upgSandwichLettuce", "lettuceTray_", 3, 4,
       UnlockedWhen(Global::SandwichLettuceUnlocked)},
      {Kind::kIngredient, RowOf(kHam), "upgSandwichHam", "hamTray_", 3, 4, UnlockedWhen(Global::SandwichHamUnlocked)},
      {Kind::kIngredient, RowOf(kOnion), "upgSandwichOnion", "onionTray_", 3, 4,
       UnlockedWhen(Global::SandwichOnionUnlocked)},
      {Kind::kProduct, kColaRow, "upgSandwichCola", "ColaGlasses_"},
      {Kind::kProduct, kSoupRow, "upgSandwichSoup", "Soup_", 3, 4, UnlockedWhen(Global::SoupUnlocked)},
      {.kind = Kind::kProduct,
       .row = kCookiesRow,
       .title = "upgSandwichCookies",
       .picture = "Cookie_",
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::CookiesUnlocked),
       .dessert = true},
  };
  // The row and the unlock flag repeat those of the cookies card above; change them in both
  // places. Flag, stock and cost go in as addresses, so a table built once does not freeze their
  // values.
  s.dessert = StreetDessert{.row = kCookiesRow,
                            .unlockedFlag = &Global::CookiesUnlocked,
                            .stock = &Global::CookiesCount,
                            .refillCost = &UpgradeManager::refillCostCookies,
                            .fullStock = 8,
                            .refilledOnceKey = "refilledOnceCookies",
                            .reportName = "Loc5_Cookies",
                            .spendTail = ".cookies.during_gameplay"};
  return s;
}

}  // namespace

const StreetCards* SandwichStreet::Cards() const {
  // Built on the first call and shared by every later one; the pointer stays good until the
  // program exits, and callers must not delete it.
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
