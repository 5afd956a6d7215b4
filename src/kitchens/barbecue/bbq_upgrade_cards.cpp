// The barbecue street's kitchen upgrade screen: its seven appliances, ten
// ingredients and four merchandise items, and the automatic oven that takes
// over the mac and cheese oven. The key lime pie waits for its stand.

#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using namespace bbq;

StreetCards MakeCards() {
  StreetCards s;
  // A row number has meaning only together with its kind: in Grants(), row 4 is root beer among
  // the ingredients and the cap among the products. Entries written by position must fill in the
  // two numbers before an unlock condition, because a field can't be skipped that way; entries
  // with named fields leave the others at their defaults. The pie's three drawn levels agree with
  // its order icon, which stops at level 2.
  s.cards = {
      {Kind::kAppliance, kGrillPans, "upgBbqGrillPans", "grillPan_"},
      {Kind::kAppliance, kPlates, "upgBbqPlates", "plateStack_"},
      // A plate's and a tray's time column is the price they start from.
      {.kind = Kind::kAppliance,
       .row = kPlateLook,
       .title = "upgBbqPlateLook",
       .picture = "plate_",
       .timeIsPrice = true},
      {.kind = Kind::kAppliance,
       .row = kSideTrays,
       .title = "upgBbqSideTrays",
       .picture = "sideTray_",
       .timeIsPrice = true},
      {Kind::kAppliance, kRootBeerTaps, "upgBbqRootBeerTaps", "rootBeerTap_", 3, 4,
       UnlockedWhen(Global::BBQRootBeerUnlock)},
      // The oven's card says "Faster" at every level but the first.
      {.kind = Kind::kAppliance,
       .row = kMacOven,
       .title = "upgBbqMacOven",
       .picture = "oven_",
       .unlocked = UnlockedWhen(Global::BBQMacCheeseUnlock),
       .fasterNote = true},
      {Kind::kAppliance, kCornDogFryer, "upgBbqCornDogFryer", "fryer_", 3, 4, UnlockedWhen(Global::BBQCornDogUnlock)},
      {Kind::kIngredient, RowOf(kPorkChop), "upgBbqPorkChops", "chopCooked_"},
      {Kind::kIngredient, RowOf(kMashedPotato), "upgBbqMashedPotato", "mashTub_"},
      {Kind::kIngredient, RowOf(kHushPuppies), "upgBbqHushPuppies", "hushTub_"},
      {Kind::kIngredient, RowOf(kGrilledCorn), "upgBbqGrilledCorn", "cornTub_", 3, 4,
       UnlockedWhen(Global::BBQGrilledCornUnlock)},
      {Kind::kIngredient, RowOf(kRootBeer), "upgBbqRootBeer", "mugFull_", 3, 4,
       UnlockedWhen(Global::BBQRootBeerUnlock)},
      {Kind::kIngredient, RowOf(kZucchini), "upgBbqZucchini", "zucchiniTub_", 3, 4,
       UnlockedWhen(Global::BBQGrilledZucchiniUnlock)},
      {Kind::kIngredient, RowOf(kMacCheese), "upgBbqMacCheese", "macPlate_", 3, 4,
       UnlockedWhen(Global::BBQMacCheeseUnlock)},
      {Kind::kIngredient, RowOf(kBread), "upgBbqBread", "breadBasket_", 3, 4, UnlockedWhen(Global::BBQBreadUnlock)},
      {Kind::kIngredient, RowOf(kBakedBeans), "upgBbqBakedBeans", "beansTub_", 3, 4,
       UnlockedWhen(Global::BBQBakedBeansUnlock)},
      {Kind::kIngredient, RowOf(kCornDog), "upgBbqCornDog", "cornDogPlate_", 3, 4,
       UnlockedWhen(Global::BBQCornDogUnlock)},
      {Kind::kProduct, kCottonCandy, "upgBbqCottonCandy", "cottonCandy_"},
      {Kind::kProduct, kLollipop, "upgBbqLollipop", "lollipop_", 3, 4, UnlockedWhen(Global::BBQLollipopUnlock)},
      {Kind::kProduct, kMug, "upgBbqMug", "mug_", 3, 4, UnlockedWhen(Global::BBQMugsUnlock)},
      {Kind::kProduct, kCap, "upgBbqCap", "cap_", 3, 4, UnlockedWhen(Global::BBQCapsUnlock)},
      {.kind = Kind::kProduct,
       .row = kKeyLimePie,
       .title = "upgBbqKeyLimePie",
       .picture = "keyLimePie_",
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::BBQKeyLimePieUnlock),
       .dessert = true},
  };
  // The flag, stock and refill cost go in by address, so their current values can be read later,
  // though this table is built just once. The row, flag and stock must be the ones BbqKeyLimePie
  // names, or a refill would fill a stock that the stand doesn't use.
  s.dessert = StreetDessert{.row = kKeyLimePie,
                            .unlockedFlag = &Global::BBQKeyLimePieUnlock,
                            .stock = &Global::BBQKeyLimePieCount,
                            .refillCost = &UpgradeManager::refillCostBBQ_KeyLime,
                            .fullStock = 8,
                            .refilledOnceKey = "refilledOnceBBQ_KeyLime",
                            .reportName = "Loc7_BBQKeyLimePie",
                            .spendTail = ".bbq_key_lime_pie.during_gameplay"};
  // The mac and cheese oven is the one row replaced here; the corn dog fryer is not part of the
  // offer. The report names say Loc7 although this street is city 6, so they can't be put together
  // from kCity.
  s.cooker = CookerOffer(
      kCity,
      {.replacedRows = {kMacOven}, .picture = "ovenAuto", .reportName = "Loc7_AutoOven", .ctaSource = "AutoOvenBBQ_"});
  return s;
}

}  // namespace

// The cards are made on the first call and shared from then on, and the pointer is never null.
// Anything that changes during play has to be reached through a condition or an address, as the
// unlocks and the pie's stock are, because a plain value would stay as it was on that first call.
const StreetCards* BbqStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
