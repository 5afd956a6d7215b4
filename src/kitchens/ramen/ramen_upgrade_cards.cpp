// The ramen street's kitchen upgrade screen: its seven appliances, ten
// ingredients, the mochi and four merchandise items, and the automatic gyoza
// oven that takes over the manual one.

#include "kitchens/ramen/ramen_art_names.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using namespace ramen;
namespace art = ramen_art;

// The title is an index into kCardTitles and is not checked, so it must lie inside that table. The
// picture's text is copied into the card, so the view need not outlive the call. Without an unlock
// flag the card keeps its default for unlocked.
UpgradeCard Card(Kind kind, int row, int title, std::string_view picture,
                 const Stored<ScrambledA>* unlockedBy = nullptr) {
  UpgradeCard card{kind, row, std::string(art::kCardTitles[title]), std::string(picture)};
  if (unlockedBy) card.unlocked = UnlockedWhen(*unlockedBy);
  return card;
}

// Title numbers run in step with the list: 0 to 6 for the appliances, 7 to 16 for the ingredients,
// 17 to 21 for the products. A card added in the middle needs its title placed to match. Cards
// that set something Card() has no parameter for, such as timeIsPrice, fasterNote or drawnLevels,
// are written out field by field.
StreetCards MakeCards() {
  StreetCards s;
  s.cards = {
      Card(Kind::kAppliance, kNoodlePans, 0, art::kNoodlePan),
      Card(Kind::kAppliance, kBowls, 1, art::kBowlStation),
      // The broth pot's and a tray's time column is the price a bowl and a tray start from.
      {.kind = Kind::kAppliance,
       .row = kBrothPot,
       .title = std::string(art::kCardTitles[2]),
       .picture = std::string(art::kBrothPot),
       .timeIsPrice = true},
      {.kind = Kind::kAppliance,
       .row = kSideTrays,
       .title = std::string(art::kCardTitles[3]),
       .picture = std::string(art::kTrayLeft),
       .timeIsPrice = true},
      Card(Kind::kAppliance, kKombuchaTaps, 4, art::kKombuchaDispenser, &Global::RamenKombuchaTeaUnlock),
      {.kind = Kind::kAppliance,
       .row = kGyozaOven,
       .title = std::string(art::kCardTitles[5]),
       .picture = std::string(art::kGyozaOven),
       .unlocked = UnlockedWhen(Global::RamenGyozaUnlock),
       .fasterNote = true},
      Card(Kind::kAppliance, kTakoyakiMaker, 6, art::kTakoyakiMaker, &Global::RamenTakoyakiUnlock),
      Card(Kind::kIngredient, RowOf(kNoodles), 7, art::kNoodlesCooked),
      Card(Kind::kIngredient, RowOf(kOnigiri), 8, art::kOnigiriTub),
      Card(Kind::kIngredient, RowOf(kEggRolls), 9, art::kEggRollsTub),
      Card(Kind::kIngredient, RowOf(kBoiledEgg), 10, art::kBoiledEggTub, &Global::RamenBoiledEggUnlock),
      Card(Kind::kIngredient, RowOf(kKombuchaTea), 11, art::kKombuchaDelivery, &Global::RamenKombuchaTeaUnlock),
      Card(Kind::kIngredient, RowOf(kNori), 12, art::kNoriTub, &Global::RamenNoriUnlock),
      Card(Kind::kIngredient, RowOf(kGyoza), 13, art::kGyozaPlate, &Global::RamenGyozaUnlock),
      Card(Kind::kIngredient, RowOf(kKatsu), 14, art::kKatsuTub, &Global::RamenKatsuUnlock),
      Card(Kind::kIngredient, RowOf(kSoySauce), 15, art::kSoySauceTub, &Global::RamenSoySauceUnlock),
      Card(Kind::kIngredient, RowOf(kTakoyaki), 16, art::kTakoyakiPlate, &Global::RamenTakoyakiUnlock),
      {.kind = Kind::kProduct,
       .row = kMochiRow,
       .title = std::string(art::kCardTitles[17]),
       .picture = std::string(art::kMochi),
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::RamenMochiUnlock),
       .dessert = true},
      Card(Kind::kProduct, kChocolateSticksRow, 18, art::kChocolateSticks, &Global::RamenChocolatesticksUnlock),
      Card(Kind::kProduct, kKitsuneMaskRow, 19, art::kKitsuneMask, &Global::RamenKitsuneMaskUnlock),
      Card(Kind::kProduct, kKawaiiRow, 20, art::kKawaiiPlushies),
      Card(Kind::kProduct, kFanRow, 21, art::kJapaneseFan, &Global::RamenJapaneseFanUnlock),
  };
  // The row and the unlock flag must match those of the mochi card above, since both describe the
  // same dessert. The flag, stock and refill cost are given as addresses, so no value is frozen
  // into the table when it is built.
  s.dessert = StreetDessert{.row = kMochiRow,
                            .unlockedFlag = &Global::RamenMochiUnlock,
                            .stock = &Global::RamenMochiCount,
                            .refillCost = &UpgradeManager::refillCostRamen_Mochi,
                            .fullStock = 8,
                            .refilledOnceKey = "refilledOnceRamen_Mochi",
                            .reportName = "Loc16_RamenMochi",
                            .spendTail = ".ramen_mochi.during_gameplay"};
  // The replaced row is the one the manual gyoza oven's card uses, which ties the offer to that
  // appliance. In the kitchen, an oven marked automatic no longer starts on a tap.
  s.cooker = CookerOffer(kCity, {.replacedRows = {kGyozaOven},
                                 .picture = std::string(art::kGyozaAutoOven),
                                 .reportName = "Loc16_AutoOven",
                                 .ctaSource = "AutoOvenRamenStreet_"});
  return s;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the pointer stays valid
// and callers share one object. Anything MakeCards reads directly is read that once; a value that
// can change during play has to go in as an address or a condition, as the stock does.
const StreetCards* RamenStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
