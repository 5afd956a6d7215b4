// The pizza street's kitchen upgrade screen: the slabs, the ovens, the wing
// fryer and the tea urn; the three bases and four toppings; the peach iced
// tea, the chicken wings and the chocolate truffle, the street's dessert.

#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = PizzaKitchenManager;

StreetCards MakeCards() {
  StreetCards s;
  s.cards = {
      // The slab row stops at level 2, when all four slabs are in use.
      {Kind::kAppliance, K::slabsRow, "upgPizzaSlabs", "slabCard_", 2},
      {Kind::kAppliance, K::ovensRow, "upgPizzaOvens", "ovenCard_"},
      {Kind::kAppliance, K::fryerRow, "upgWingFryer", "fryerCard_", 3, 4,
       [] { return Global::isChickenWingsUnlockedPizzaStreet.Get(); }},
      {Kind::kAppliance, K::dispensersRow, "upgTeaUrn", "teaCupFull_"},
      {Kind::kIngredient, K::roundRow, "upgRoundBase", "roundBase_"},
      {Kind::kIngredient, K::squareRow, "upgSquareBase", "squareBase_", 3, 4,
       UnlockedWhen(Global::PizzaBaseSquareUnlocked)},
      {Kind::kIngredient, K::triangleRow, "upgTriangleBase", "triangleBase_", 3, 4,
       UnlockedWhen(Global::PizzaBaseTriangleUnlocked)},
      {Kind::kIngredient, K::cheeseRow, "upgPizzaCheese", "roundCheese_"},
      {Kind::kIngredient, K::oliveRow, "upgPizzaOlives", "roundOlive_", 3, 4, UnlockedWhen(Global::PizzaOliveUnlocked)},
      {Kind::kIngredient, K::pepperoniRow, "upgPepperoni", "roundPepperoni_", 3, 4,
       UnlockedWhen(Global::PizzaPepperoniUnlocked)},
      {Kind::kIngredient, K::jalapenoRow, "upgJalapeno", "roundJalapeno_", 3, 4,
       UnlockedWhen(Global::PizzaJalapenoUnlocked)},
      {Kind::kProduct, K::teaRow, "upgPeachTea", "teaDeliverySprite_"},
      {Kind::kProduct, K::wingsRow, "upgChickenWings", "wings_", 3, 4,
       [] { return Global::isChickenWingsUnlockedPizzaStreet.Get(); }},
      // The truffle stops at level 2.
      {Kind::kProduct, K::truffleRow, "upgTruffle", "truffleCard_", 2, 3,
       UnlockedWhen(Global::ChocolateTruffleUnlocked), true},
  };
  s.dessert = StreetDessert{.row = K::truffleRow,
                            .unlockedFlag = &Global::ChocolateTruffleUnlocked,
                            .stock = &Global::ChocolateTruffleCount,
                            .refillCost = &UpgradeManager::refillCostChoclateTruffle,
                            .fullStock = UpgradeManager::maxCountChoclateTruffle,
                            .refilledOnceKey = "refilledOnceChocolateTruffle",
                            .reportName = "Loc2_ChocolateTruffle",
                            .spendTail = ".chocolate_truffle.during_gameplay"};
  return s;
}

}  // namespace

const StreetCards* PizzaStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
