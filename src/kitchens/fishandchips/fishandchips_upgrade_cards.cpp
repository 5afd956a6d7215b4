// The fish-and-chips street's kitchen upgrade screen: its cider taps, plates,
// pans, batter trays, chips fryer and crumpet pan, its sauces, cod, chips and
// peas, and its cider, crumpets and cherry tart, whose empty stand is filled
// again for gems.

#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
namespace Rows = FishAndChipsRows;

// Rows in the short form are positional, so their order follows the card's fields: kind, row,
// title, picture, then cap, drawnLevels and the unlock test. In the chips row "3, 4" is thus a cap
// of 3 and four drawn levels, while the cherry tart names its own cap of 2 and three drawn levels.
// A field added among these would shift the values of every short row behind it.
StreetCards MakeCards() {
  StreetCards s;
  // The fryer and the chips test one unlock flag, the crumpet pan and the crumpet another, so an
  // appliance and the food it makes open together. Change the flag in both rows of a pair or in
  // neither.
  s.cards = {
      {Kind::kAppliance, Rows::kCiderTaps, "upgChippyCiderTaps", "CiderTap_"},
      {.kind = Kind::kAppliance,
       .row = Rows::kPlateStack,
       .title = "upgChippyPlateStack",
       .picture = "PlateChunk_",
       .capacityIsPrice = true},
      {Kind::kAppliance, Rows::kServingPlates, "upgChippyPlates", "Plate_"},
      {.kind = Kind::kAppliance,
       .row = Rows::kCodPans,
       .title = "upgChippyPans",
       .picture = "Skillet_",
       .fasterNote = true},
      {Kind::kAppliance, Rows::kBeerBatterTrays, "upgChippyBatterTrays", "BatterTray_"},
      {.kind = Kind::kAppliance,
       .row = Rows::kChipsFryer,
       .title = "upgChippyChipsFryer",
       .picture = "Fryer_Empty_",
       .unlocked = UnlockedWhen(Global::FishAndChipsHandCutChipsUnlock),
       .fasterNote = true},
      {.kind = Kind::kAppliance,
       .row = Rows::kCrumpetPan,
       .title = "upgChippyCrumpetPan",
       .picture = "CrumpetPan_",
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::FishAndChipsCrumpetUnlock),
       .fasterNote = true},
      {Kind::kIngredient, Rows::kCod, "upgChippyCod", "CODFish_Cooked_"},
      {Kind::kIngredient, Rows::kKetchup, "upgChippyKetchup", "Ketchup_"},
      {Kind::kIngredient, Rows::kHandCutChips, "upgChippyChips", "PotatoChips_", 3, 4,
       UnlockedWhen(Global::FishAndChipsHandCutChipsUnlock)},
      {Kind::kIngredient, Rows::kMustard, "upgChippyMustard", "MustardSauce_", 3, 4,
       UnlockedWhen(Global::FishAndChipsMustardUnlock)},
      {Kind::kIngredient, Rows::kMushyBeans, "upgChippyMushyPeas", "MushyPeasPot_", 3, 4,
       UnlockedWhen(Global::FishAndChipsMushyBeansUnlock)},
      {Kind::kProduct, Rows::kCider, "upgChippyCider", "CiderGlass_"},
      {Kind::kProduct, Rows::kCrumpet, "upgChippyCrumpet", "Crumpet_", 3, 4,
       UnlockedWhen(Global::FishAndChipsCrumpetUnlock)},
      {.kind = Kind::kProduct,
       .row = Rows::kCherryTart,
       .title = "upgChippyCherryTart",
       .picture = "CherryTart_",
       .cap = 2,
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::FishAndChipsCherryTratUnlock),
       .dessert = true},
  };
  // The cherry tart: unlocked early for gems, and its empty stand filled again for gems.
  s.dessert = StreetDessert{.row = Rows::kCherryTart,
                            .unlockedFlag = &Global::FishAndChipsCherryTratUnlock,
                            .stock = &Global::FishAndChipsCherryTratCount,
                            .refillCost = &UpgradeManager::refillCostCherryTrat,
                            .fullStock = UpgradeManager::maxCountCherryTrat,
                            .refilledOnceKey = "cherryBakewellTarts",
                            .reportName = "Loc12_CherryTart",
                            .spendTail = ".cherry_tart.during_gameplay"};
  // The dessert record and the cherry tart's card must name the same row and the same unlock flag.
  // The flag, the stock and the refill cost are passed as addresses, so a reader finds their
  // present values although the table was filled long before.
  return s;
}

}  // namespace

const StreetCards* FishAndChipsStreet::Cards() const {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid
  // and every street object shares one table. A plain value read while building is fixed from then
  // on.
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
