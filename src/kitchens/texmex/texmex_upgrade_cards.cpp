// The Tex-Mex street's kitchen upgrade screen: its plates, griddle pans,
// blender, plate stack, food warmer and corn pot; its mains and sides; the
// smoothie, the corn, and the churros as its dessert; the automatic cooker's
// offer.

#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = MaxiconKitchenManager;

// Puts the whole screen together once: the cards, then the dessert's refill data, then the
// cooker's offer. Cards without an unlock condition, such as the quesadilla and the sour cream,
// belong to things the street has from the start.
StreetCards MakeCards() {
  StreetCards s;
  // A row is only meaningful together with its kind. Corn shows this: its pot is the appliance row
  // cornPlates and the corn itself the product row cornRow, two cards with separate upgrades but
  // the same unlock flag. The three pan cards share the picture prefix pan_, and the steak and
  // chimichanga cards take their first pan from the roles, at positions 1 and 2 among the mains,
  // so moving pans between mains needs no change here.
  s.cards = {
      {Kind::kAppliance, K::plateCounter, "upgTexMexPlates", "plate_"},
      {Kind::kAppliance, K::quesadillaPans, "upgQuesadillaPans", "pan_"},
      {Kind::kAppliance, K::smoothieBlenders, "upgSmoothieBlender", "blender_"},
      {.kind = Kind::kAppliance,
       .row = K::plateLook,
       .title = "upgPlateStack",
       .picture = "plateStack_",
       .capacityIsPrice = true},
      {Kind::kAppliance, K::foodWarmer, "upgFoodWarmer", "warmer_"},
      {.kind = Kind::kAppliance,
       .row = K::chickenSteakPans,
       .title = "upgChickenSteakPans",
       .picture = "pan_",
       .unlocked = UnlockedWhen(Global::ChickenSteakUnlocked),
       .countsFrom = K::Roles().mains[1].firstPan},
      {.kind = Kind::kAppliance,
       .row = K::chimichangaPans,
       .title = "upgChimichangaPans",
       .picture = "pan_",
       .unlocked = UnlockedWhen(Global::ChimichangaUnlocked),
       .countsFrom = K::Roles().mains[2].firstPan},
      {Kind::kAppliance, K::cornPlates, "upgCornPot", "cornPot_", 3, 4, UnlockedWhen(Global::CornUnlocked)},
      {Kind::kIngredient, K::quesadillaRow, "upgQuesadilla", "quesadillaCooked_"},
      {Kind::kIngredient, K::chickenSteakRow, "upgChickenSteak", "chickenSteakCooked_", 3, 4,
       UnlockedWhen(Global::ChickenSteakUnlocked)},
      {Kind::kIngredient, K::chimichangaRow, "upgChimichanga", "chimichangaCooked_", 3, 4,
       UnlockedWhen(Global::ChimichangaUnlocked)},
      {Kind::kIngredient, K::sourCreamRow, "upgSourCream", "sourCreamTub_"},
      {Kind::kIngredient, K::saladRow, "upgSalad", "saladTub_"},
      {Kind::kIngredient, K::riceRow, "upgRice", "riceTub_", 3, 4, UnlockedWhen(Global::RiceUnlocked)},
      {Kind::kProduct, K::smoothieRow, "upgSmoothie", "smoothieDelivery_"},
      {Kind::kProduct, K::cornRow, "upgCorn", "corn_", 3, 4, UnlockedWhen(Global::CornUnlocked)},
      {Kind::kProduct, K::churrosRow, "upgChurros", "churros_", 2, 3, UnlockedWhen(Global::ChurrosUnlocked), true},
  };
  // The flag, the stock and the refill cost are given by address, so the screen can read their
  // current values although this table is built only once. The full stock is handed over as a
  // value. Row and flag must match the churros card above.
  s.dessert = StreetDessert{.row = K::churrosRow,
                            .unlockedFlag = &Global::ChurrosUnlocked,
                            .stock = &Global::ChurrosCount,
                            .refillCost = &UpgradeManager::refillCostChurros,
                            .fullStock = UpgradeManager::maxCountChurros,
                            .refilledOnceKey = "refilledOnceChurros",
                            .reportName = "Loc3_Churros",
                            .spendTail = ".churros.during_gameplay"};
  // The cooker takes the place of all three pan rows, one for each main. A further main with pans
  // of its own would need its row added here too. The city comes from the constant because this
  // function has no street object to ask.
  s.cooker =
      CookerOffer(TexMexStreet::kCity, {.replacedRows = {K::quesadillaPans, K::chickenSteakPans, K::chimichangaPans},
                                        .picture = "autoCookerTexMex",
                                        .reportName = "Loc3_AutoCooker",
                                        .ctaSource = "AutoCookerTexMex_"});
  return s;
}

}  // namespace

const StreetCards* TexMexStreet::Cards() const {
  // Made on the first call and kept until the program ends, so the returned pointer stays valid.
  // Anything copied while building, such as the first pan of a main, keeps the value it had then.
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
