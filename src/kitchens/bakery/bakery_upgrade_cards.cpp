// The bakery's kitchen upgrade screen: the square and round cake plates, the
// ovens, the hot chocolate machine and the waffle iron; both sponges, the
// creams and the fruit; the hot chocolate, the waffle and the donut.

#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = BakeryKitchenManager;

StreetCards MakeCards() {
  StreetCards s;
  s.cards = {
      // The square plates stop at level 2, when all three are in use; the round ones likewise.
      {Kind::kAppliance, K::squarePlates, "upgSquarePlates", "plateCard_", 2},
      {Kind::kAppliance, K::roundPlates, "upgRoundPlates", "roundPlateCard_", 2, 4,
       UnlockedWhen(Global::BakeryRoundCakeBaseUnlocked)},
      {Kind::kAppliance, K::ovens, "upgCakeOvens", "ovenCard_"},
      {Kind::kAppliance, K::drinkMachines, "upgCocoaMachine", "cocoaCard_"},
      {Kind::kAppliance, K::waffleIron, "upgWaffleIron", "waffleBatter_", 3, 4,
       UnlockedWhen(Global::isBakeryWaffleUnlocked)},
      {Kind::kIngredient, K::squareBaseRow, "upgSquareSponge", "traySquare_"},
      {Kind::kIngredient, K::roundBaseRow, "upgRoundSponge", "trayRound_", 3, 4,
       UnlockedWhen(Global::BakeryRoundCakeBaseUnlocked)},
      {Kind::kIngredient, K::butterCreamRow, "upgButterCream", "tubCream_"},
      {Kind::kIngredient, K::glazeRow, "upgGlaze", "tubGlaze_", 3, 4, UnlockedWhen(Global::BakeryGlazeUnlocked)},
      {Kind::kIngredient, K::raspberryRow, "upgRaspberries", "bowlRaspberry_", 3, 4,
       UnlockedWhen(Global::BakeryStrawberryUnlocked)},
      {Kind::kIngredient, K::orangeRow, "upgOranges", "bowlOrange_", 3, 4,
       UnlockedWhen(Global::BakeryPineappleUnlocked)},
      {Kind::kIngredient, K::cherryRow, "upgCherries", "bowlCherry_", 3, 4, UnlockedWhen(Global::BakeryCherryUnlocked)},
      {Kind::kIngredient, K::gemsRow, "upgSugarGems", "bowlGems_", 3, 4, UnlockedWhen(Global::BakeryKiwiUnlocked)},
      {Kind::kProduct, K::hotChocolateRow, "upgHotChocolate", "cocoaCupFull_"},
      {Kind::kProduct, K::waffleRow, "upgWaffle", "waffle_", 3, 4, UnlockedWhen(Global::isBakeryWaffleUnlocked)},
      // The donut's row stops at level 2.
      {Kind::kProduct, K::donutRow, "upgDonut", "donut_", 2, 3, UnlockedWhen(Global::DonutUnlocked), true},
  };
  s.dessert = StreetDessert{.row = K::donutRow,
                            .unlockedFlag = &Global::DonutUnlocked,
                            .stock = &Global::DonutCount,
                            .refillCost = &UpgradeManager::refillCostDonuts,
                            .fullStock = UpgradeManager::maxCountDonuts,
                            .refilledOnceKey = "refilledOnceDonuts",
                            .reportName = "Loc4_Donut",
                            .refillName = "Loc4_Donuts",
                            .spendTail = ".donuts.during_gameplay"};
  return s;
}

}  // namespace

const StreetCards* BakeryStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
