// The waffle parlour's kitchen upgrade screen: its hot chocolate machine,
// waffle maker, plates, plate places and glass domes; its waffles, syrups, fruit and ice
// cream; the red velvet hot chocolate, the two milkshakes, and the cupcake
// as its dessert.

#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = WaffleKitchenManager;

// Builds the whole set by value. The values in a row are positional, so a row that names an unlock
// flag must also spell out the two numbers before it: strawberries give 3 and 4, the cupcake 2 and
// 3. Rows that stop after four values leave the rest to the card type's defaults. The cupcake
// alone carries the trailing true.
StreetCards MakeCards() {
  StreetCards s;
  s.cards = {
      {Kind::kAppliance, K::drinkMachines, "upgWaffleCocoaMachine", "cocoaCupFull_"},
      {Kind::kAppliance, K::waffleMakerRow, "upgWaffleMaker", "waffle_"},
      {Kind::kAppliance, K::platesRow, "upgWafflePlates", "plate_"},
      {Kind::kAppliance, K::platePlacesRow, "upgWafflePlatePlaces", "plate_"},
      {Kind::kAppliance, K::storageRow, "upgWaffleDomePlates", "domeLid_", 3, 4,
       UnlockedWhen(Global::WaffleDomePlateUnlocked)},
      {Kind::kIngredient, K::waffleRow, "upgWaffleWaffles", "waffle_"},
      {Kind::kIngredient, K::chocolateSyrupRow, "upgWaffleChocolateSyrup", "chocolateSyrupBottle_"},
      {Kind::kIngredient, K::bananaRow, "upgWaffleBanana", "bananaBowl_"},
      {Kind::kIngredient, K::strawberryRow, "upgWaffleStrawberry", "strawberryBowl_", 3, 4,
       UnlockedWhen(Global::StrawberryUnlock)},
      {Kind::kIngredient, K::blackberryRow, "upgWaffleBlackberry", "blackberryBowl_", 3, 4,
       UnlockedWhen(Global::BlackberryUnlock)},
      {Kind::kIngredient, K::strawberrySyrupRow, "upgWaffleStrawberrySyrup", "strawberrySyrupBottle_", 3, 4,
       UnlockedWhen(Global::WaffleStrawberrySyrupUnlock)},
      {Kind::kIngredient, K::mapleSyrupRow, "upgWaffleMapleSyrup", "mapleSyrupBottle_", 3, 4,
       UnlockedWhen(Global::WaffleMapleSyrupUnlock)},
      {Kind::kIngredient, K::iceCreamRow, "upgWaffleIceCream", "iceCreamTub_", 3, 4,
       UnlockedWhen(Global::IceCreanUnlock)},
      {Kind::kIngredient, K::blueberrySyrupRow, "upgWaffleBlueberrySyrup", "blueberrySyrupBottle_", 3, 4,
       UnlockedWhen(Global::WaffleBlueBerrySyrupUnlock)},
      {Kind::kProduct, K::cupCakeRow, "upgWaffleCupcake", "cupcake_", 2, 3, UnlockedWhen(Global::CupCakeUnlocked),
       true},
      {Kind::kProduct, K::hotChocolateRow, "upgWaffleHotChocolate", "cocoaCupFull_"},
      {Kind::kProduct, K::vanillaShakeRow, "upgWaffleVanillaShake", "vanillaShake_", 3, 4,
       UnlockedWhen(Global::VanilaMilkShakeUnlock)},
      {Kind::kProduct, K::chocolateShakeRow, "upgWaffleChocolateShake", "chocolateShake_", 3, 4,
       UnlockedWhen(Global::ChocolateMilkShakeUnlock)},
  };
  // Row and unlock flag are the same ones the cupcake's card uses, so card and dessert must be
  // changed together. Flag, stock and refill cost are handed over by address, while fullStock is
  // evaluated here, when the set is built. Designated initialisers must keep the order in which
  // StreetDessert declares its fields.
  s.dessert = StreetDessert{.row = K::cupCakeRow,
                            .unlockedFlag = &Global::CupCakeUnlocked,
                            .stock = &Global::CupCakeCount,
                            .refillCost = &UpgradeManager::refillCostCupcake,
                            .fullStock = UpgradeManager::maxCountCupcake,
                            .refilledOnceKey = "refilledOnceCupcake",
                            .reportName = "Loc9_Cupcake",
                            .spendTail = ".cupcake.during_gameplay"};
  return s;
}

}  // namespace

const StreetCards* WaffleStreet::Cards() const {
  // Built on the first call and kept until the program ends, so MakeCards runs once and does not
  // depend on the order in which globals of other source files are initialised.
  static const StreetCards cards = MakeCards();
  // Every call returns the same address. The set belongs to this function: callers may keep the
  // pointer but must not delete it.
  return &cards;
}

}  // namespace kalvette
