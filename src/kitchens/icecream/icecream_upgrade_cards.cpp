// The ice cream parlour's kitchen upgrade screen: its soft-serve machine,
// candy-floss maker, freezer and smoothie dispenser; its cones, flavours and
// toppings; the three smoothies, and the cake pop as its dessert.

#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using namespace icecream;

StreetCards MakeCards() {
  StreetCards s;
  s.cards = {
      {Kind::kAppliance, makersRow, "upgIcecreamMakers", "IcecreamMachine_2_"},
      {Kind::kAppliance, flossMakerRow, "upgIcecreamFlossMaker", "CandyFlossMaker_"},
      // The freezer's card stops at level 2, though its row has figures for a third.
      {Kind::kAppliance, fridgeRow, "upgIcecreamFreezer", "freezerCard_", 2, 4,
       UnlockedWhen(Global::fridgeUnlockedForIceCream)},
      {Kind::kAppliance, smoothieMachineRow, "upgIcecreamSmoothieDispenser", "smoothieDispenserCard_", 3, 4,
       UnlockedWhen(Global::SpearmintSmoothieUnlock)},
      {Kind::kIngredient, coneRow, "upgIcecreamCones", "WaffleCones_"},
      {Kind::kIngredient, lavenderRow, "upgIcecreamLavender", "lavenderCard_"},
      {Kind::kIngredient, raspberryRow, "upgIcecreamRaspberry", "raspberryCard_"},
      {Kind::kIngredient, caramelRow, "upgIcecreamCaramel", "caramelCard_", 3, 4,
       UnlockedWhen(Global::CaramalIcecreamUnlock)},
      {Kind::kIngredient, matchaRow, "upgIcecreamMatcha", "matchaCard_", 3, 4,
       UnlockedWhen(Global::MatchaIcecreamUnlock)},
      {Kind::kIngredient, sourPatchRow, "upgIcecreamSourPatch", "SourPatchPicker_"},
      {Kind::kIngredient, toffeePopcornRow, "upgIcecreamToffeePopcorn", "ToffePopcornPicker_", 3, 4,
       UnlockedWhen(Global::ToffeePopcornUnlock)},
      {Kind::kIngredient, waferCigarRow, "upgIcecreamWaferCigar", "WaferCigarPicker_", 3, 4,
       UnlockedWhen(Global::WaferCigarUnlock)},
      {Kind::kIngredient, chocolateCandyRow, "upgIcecreamChocolateCandy", "ChocolateCandyPicker_", 3, 4,
       UnlockedWhen(Global::ChocolateCandyUnlock)},
      {Kind::kIngredient, crystalizedFlowerRow, "upgIcecreamCrystalizedFlower", "CrystalizedFlowerPicker_", 3, 4,
       UnlockedWhen(Global::CrystalizedFlowerUnlock)},
      // The cake pop's card stops at level 2, as every street's dessert does.
      {.kind = Kind::kProduct,
       .row = cakePopRow,
       .title = "upgIcecreamCakePop",
       .picture = "FantasyCakePops_",
       .cap = 2,
       .unlocked = UnlockedWhen(Global::CakePopUnlock),
       .dessert = true},
      {Kind::kProduct, spearmintRow, "upgIcecreamSpearmint", "SpearmintGlass_", 3, 4,
       UnlockedWhen(Global::SpearmintSmoothieUnlock)},
      {Kind::kProduct, roseRow, "upgIcecreamRose", "RaspberryRoseGlass_", 3, 4,
       UnlockedWhen(Global::RoseSmoothieUnlock)},
      {Kind::kProduct, forestBerryRow, "upgIcecreamForestBerry", "ForestBerryGlass_", 3, 4,
       UnlockedWhen(Global::ForestBerrySmoothieUnlock)},
  };
  // The cake pops: unlocked early for gems, and their empty stand filled again for gems.
  s.dessert = StreetDessert{.row = cakePopRow,
                            .unlockedFlag = &Global::CakePopUnlock,
                            .stock = &Global::CakePopCount,
                            .refillCost = &UpgradeManager::refillCostCakePop,
                            .fullStock = UpgradeManager::maxCountCakePop,
                            .refilledOnceKey = "refilledOnceCakePop",
                            .reportName = "Loc10_CakePop",
                            .spendTail = ".cake_pop.during_gameplay"};
  // The automatic candy-floss maker spins cones in the candy-floss maker's place.
  s.cooker = CookerOffer(IcecreamStreet::kCity, {.replacedRows = {flossMakerRow},
                                                 .picture = "AutoCandyFlossmaker",
                                                 .reportName = "Loc10_AutoCooker",
                                                 .ctaSource = "AutoCookerIceCream_"});
  return s;
}

}  // namespace

const StreetCards* IcecreamStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
