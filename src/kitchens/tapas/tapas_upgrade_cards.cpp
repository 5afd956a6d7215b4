// The tapas street's kitchen upgrade screen: its pans, plates, fresca
// dispensers, croquette fryer and food warmer, its ingredients, frescas and cake, and the
// automatic fryer that takes over the croquette fryer; the cake's empty stand is
// filled again for gems.

#include "kitchens/tapas/tapas_rows.h"
#include "kitchens/tapas/tapas_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using namespace tapas;

// Builds one constant table in three parts: the cards, the cake's dessert entry and the automatic
// cooker's offer. The parts meet through shared rows and flags: kCakeRow and
// IsTapasTresLechesCakeUnlock stand both on the cake's card and in the dessert entry, and
// kCroquetteFryer both on the fryer's card and among the cooker's replaced rows. A change to one
// of these has to be made in both places. Cards() runs the build once, on its first call, and
// hands out the same table from then on.
StreetCards MakeCards() {
  StreetCards s;
  // The kind and the row belong together: appliances and products give their row directly, while
  // an ingredient id goes through RowOf first. After the picture come cap, drawnLevels and the
  // unlock condition, so "3, 4" means a cap of 3 with 4 drawn levels; the cake has 2 and 3. Cards
  // that leave these out take the defaults of the card type. A food and the appliance that makes
  // it share one flag, as the chorizo and its pans do, so both open together.
  s.cards = {
      {Kind::kAppliance, kCalamariPans, "upgTapasCalamariPans", "pan_"},
      {Kind::kAppliance, kBravasPans, "upgTapasBravasPans", "pan_"},
      {Kind::kAppliance, kChorizoPans, "upgTapasChorizoPans", "pan_", 3, 4, UnlockedWhen(Global::IsTapasChorizoUnlock)},
      {Kind::kAppliance, kPadronPans, "upgTapasPadronPans", "pan_", 3, 4,
       UnlockedWhen(Global::IsTapasPadronPepperUnlock)},
      {Kind::kAppliance, kServingPlates, "upgTapasPlates", "plate_"},
      {Kind::kAppliance, kCucumberDispenser, "upgTapasCucumberDispenser", "cucumberDispenser_"},
      {Kind::kAppliance, kPineappleDispenser, "upgTapasPineappleDispenser", "pineappleDispenser_", 3, 4,
       UnlockedWhen(Global::IsTapasPineappleFrescaUnlock)},
      {Kind::kAppliance, kTamarindDispenser, "upgTapasTamarindDispenser", "tamarindDispenser_", 3, 4,
       UnlockedWhen(Global::IsTapasTamarindFrescaUnlock)},
      {Kind::kAppliance, kWatermelonDispenser, "upgTapasWatermelonDispenser", "watermelonDispenser_", 3, 4,
       UnlockedWhen(Global::IsTapasWatermelonFrescaUnlock)},
      {.kind = Kind::kAppliance,
       .row = kCroquetteFryer,
       .title = "upgTapasCroquetteFryer",
       .picture = "fryer_",
       .unlocked = UnlockedWhen(Global::IsTapasCroquetteUnlock),
       .fasterNote = true},
      {Kind::kAppliance, kFoodWarmer, "upgTapasFoodWarmer", "warmer_", 3, 4,
       UnlockedWhen(Global::isTapasFoodWormerUnlocked)},
      {Kind::kIngredient, RowOf(kCalamari), "upgTapasCalamari", "calamariCooked_"},
      {Kind::kIngredient, RowOf(kPatatasBravas), "upgTapasBravas", "bravasCooked_"},
      {Kind::kIngredient, RowOf(kMarinatedOlive), "upgTapasOlives", "oliveBowl_"},
      {Kind::kIngredient, RowOf(kLemonSlice), "upgTapasLemon", "lemonBowl_", 3, 4,
       UnlockedWhen(Global::IsTapasLemonSliceUnlock)},
      {Kind::kIngredient, RowOf(kChorizo), "upgTapasChorizo", "chorizoCooked_", 3, 4,
       UnlockedWhen(Global::IsTapasChorizoUnlock)},
      {Kind::kIngredient, RowOf(kPadronPeppers), "upgTapasPadron", "padronCooked_", 3, 4,
       UnlockedWhen(Global::IsTapasPadronPepperUnlock)},
      {Kind::kIngredient, RowOf(kChilliAioli), "upgTapasAioli", "aioliBowl_", 3, 4,
       UnlockedWhen(Global::IsTapasChilliAioliUnlock)},
      {Kind::kIngredient, RowOf(kBechamelSauce), "upgTapasBechamel", "bechamelBowl_", 3, 4,
       UnlockedWhen(Global::IsTapasBechamelSauceUnlock)},
      {Kind::kIngredient, RowOf(kCroquette), "upgTapasCroquettes", "croquettes_", 3, 4,
       UnlockedWhen(Global::IsTapasCroquetteUnlock)},
      {Kind::kProduct, kCucumberRow, "upgTapasCucumberFresca", "cucumberCup_"},
      {Kind::kProduct, kPineappleRow, "upgTapasPineappleFresca", "pineappleCup_", 3, 4,
       UnlockedWhen(Global::IsTapasPineappleFrescaUnlock)},
      {Kind::kProduct, kTamarindRow, "upgTapasTamarindFresca", "tamarindCup_", 3, 4,
       UnlockedWhen(Global::IsTapasTamarindFrescaUnlock)},
      {Kind::kProduct, kWatermelonRow, "upgTapasWatermelonFresca", "watermelonCup_", 3, 4,
       UnlockedWhen(Global::IsTapasWatermelonFrescaUnlock)},
      {.kind = Kind::kProduct,
       .row = kCakeRow,
       .title = "upgTapasTresLeches",
       .picture = "tresLeches_",
       .cap = 2,
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::IsTapasTresLechesCakeUnlock),
       .dessert = true},
  };
  // The tres leches cake: unlocked early for gems, and its empty stand filled again for gems.
  s.dessert = StreetDessert{.row = kCakeRow,
                            .unlockedFlag = &Global::IsTapasTresLechesCakeUnlock,
                            .stock = &Global::TapasTresLechesCakeCount,
                            .refillCost = &UpgradeManager::refillCostTresLechesCake,
                            .fullStock = UpgradeManager::maxTresLechesCake,
                            .refilledOnceKey = "refilledOnceTresLechesCake",
                            .reportName = "Loc14_TresLechesCake",
                            .spendTail = ".tres_leches_cake.during_gameplay"};
  // The replaced row is the croquette fryer's own appliance row, the one its card above uses.
  // Point both at a new row together, or the offer would name an appliance other than the one on
  // the card.
  s.cooker = CookerOffer(kCity, {.replacedRows = {kCroquetteFryer},
                                 .picture = "fryerAuto",
                                 .reportName = "Loc14_AutoCooker",
                                 .ctaSource = "AutoCookerTapas_"});
  return s;
}

}  // namespace

// The table lives until the program ends, so callers may keep the pointer and must not delete it.
// Since it is built only once, the cake's stock and refill cost are held by address, where later
// values can still be read, while fullStock keeps the value it had at the first call.
const StreetCards* TapasStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
