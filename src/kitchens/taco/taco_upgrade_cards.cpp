// The taco street's kitchen upgrade screen: its eight appliances, seven
// ingredients, the flan, and the automatic cooker that takes over the makers.

#include "kitchens/taco/taco_art_names.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using namespace taco;
namespace art = taco_art;

// Builds one appliance or ingredient card. The title is an index into kCardTitles and is not
// checked against its length. Without a flag, the card's unlock condition keeps its default.
UpgradeCard Card(Kind kind, int row, int title, std::string_view picture,
                 const Stored<ScrambledA>* unlockedBy = nullptr) {
  UpgradeCard card{kind, row, std::string(art::kCardTitles[title]), std::string(picture)};
  // The flag is dereferenced only when one was given, so callers may simply leave the argument
  // out.
  if (unlockedBy) card.unlocked = UnlockedWhen(*unlockedBy);
  return card;
}

StreetCards MakeCards() {
  StreetCards s;
  // Title indexes run on through the groups: 0 to 7 for appliances, 8 to 14 for ingredients and 15
  // for the flan. A card put in the middle needs a matching title, and the indexes after it shift.
  // The chips maker and its basket share one flag, so they open together.
  s.cards = {
      Card(Kind::kAppliance, kHardShellMakers, 0, art::kHardShellMaker),
      Card(Kind::kAppliance, kChipsMaker, 1, art::kChipsMaker, &Global::TacoChipsMakerUnlocked),
      Card(Kind::kAppliance, kChipsBasket, 2, art::kChipsBasket, &Global::TacoChipsMakerUnlocked),
      Card(Kind::kAppliance, kServingSpots, 3, art::kTacoPlate),
      Card(Kind::kAppliance, kTableTopPlates, 4, art::kPlateStack),
      Card(Kind::kAppliance, kBowlMakers, 5, art::kBowlMakerOpen, &Global::TacoBowlMakerUnlocked),
      Card(Kind::kAppliance, kRiceMaker, 6, art::kRiceMaker, &Global::TacoMexicanaRiceMakerUnlocked),
      Card(Kind::kAppliance, kEmpanadaOven, 7, art::kEmpanadaOven, &Global::TacoEmpanadaOvenUnlocked),
      Card(Kind::kIngredient, RowOf(kPlainTortilla), 8, art::kTortillaTray),
      Card(Kind::kIngredient, RowOf(kGuacamole), 9, art::kGuacamoleTub, &Global::TacoGuacamoleUnlocked),
      Card(Kind::kIngredient, RowOf(kCheese), 10, art::kCheeseTray, &Global::TacoCheeseUnlocked),
      Card(Kind::kIngredient, RowOf(kSalsa), 11, art::kSalsaTub, &Global::TacoSalsaUnlocked),
      Card(Kind::kIngredient, RowOf(kMexicanRice), 12, art::kRiceMaker, &Global::TacoMexicanRiceUnlocked),
      Card(Kind::kIngredient, RowOf(kEmpanada), 13, art::kEmpanada, &Global::TacoEmpanadaUnlocked),
      Card(Kind::kIngredient, RowOf(kRefriedBeans), 14, art::kBeansTub, &Global::TacoRefriedBeansUnlocked),
      {.kind = Kind::kProduct,
       .row = kFlanRow,
       .title = std::string(art::kCardTitles[15]),
       .picture = std::string(art::kFlan),
       .cap = 2,
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::TacoFlanUnlocked),
       .dessert = true},
  };
  // The flag, stock and refill cost are given as addresses, so the screen can read their current
  // values although this table is built only once. The stock is the same count that the flan's
  // touch rule tests.
  s.dessert = StreetDessert{.row = kFlanRow,
                            .unlockedFlag = &Global::TacoFlanUnlocked,
                            .stock = &Global::TacoFlanCount,
                            .refillCost = &UpgradeManager::refillCostTaco_Flan,
                            .fullStock = 8,
                            .refilledOnceKey = "refilledOnceTaco_Flan",
                            .reportName = "Loc17_TacoFlan",
                            .spendTail = ".taco_flan.during_gameplay"};
  // The offer names the rows of both shell makers, hard and bowl. In the kitchen, a maker whose
  // cooker is automatic no longer answers taps.
  s.cooker = CookerOffer(kCity, {.replacedRows = {kHardShellMakers, kBowlMakers},
                                 .picture = std::string(art::kAutoCooker),
                                 .reportName = "Loc17_AutoCooker",
                                 .ctaSource = "AutoCookerTacoStreet_"});
  return s;
}

}  // namespace

const StreetCards* TacoStreet::Cards() const {
  // MakeCards() runs once, on the first call, and the pointer stays valid for the rest of the
  // program. Titles and pictures are copied at that moment and are not refreshed later.
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
