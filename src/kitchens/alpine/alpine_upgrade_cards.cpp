// The Alpine street's kitchen upgrade screen: its six appliances, nine
// ingredients, the schorle, the fondue and the black forest cake, and the
// automatic cooker offered in the sausage maker's place.

#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using namespace alpine;

// Fills one StreetCards in three independent steps: the card list, the dessert offer and the
// cooker offer. They are tied together only by row constants, so a changed row must be changed in
// each place. kSausageMaker names both a card and the row the cooker replaces, and kCakeRow names
// both the cake's card and the dessert offer, which also share one unlock flag.
StreetCards MakeCards() {
  StreetCards s;
  // Entries without field names are filled in declaration order, so a row with an unlock condition
  // has to spell out 3, 4 first to reach it. Those are cap and drawnLevels, and the second is one
  // more than the first: 3 goes with 4, and the cake's 2 with 3. The rosti pans and the rosti
  // ingredient test the same unlock, so the two cards open together.
  s.cards = {
      {Kind::kAppliance, kBratwurstPans, "upgAlpineBratwurstPans", "fryPan_"},
      {Kind::kAppliance, kSausageMaker, "upgAlpineSausageMaker", "sausageMaker_"},
      {Kind::kAppliance, kSlabs, "upgAlpineSlabs", "plateStack_"},
      // An empty plate's price is the row's capacity; its time column holds the same.
      {.kind = Kind::kAppliance,
       .row = kPlateLook,
       .title = "upgAlpinePlates",
       .picture = "plate_",
       .timeIsPrice = true},
      {.kind = Kind::kAppliance,
       .row = kPotatoOven,
       .title = "upgAlpinePotatoOven",
       .picture = "potatoOven_",
       .fasterNote = true},
      {Kind::kAppliance, kRostiPans, "upgAlpineRostiPans", "rostiPan_", 3, 4, UnlockedWhen(Global::AlpineRostiUnlock)},
      {Kind::kIngredient, RowOf(kSausage), "upgAlpineSausage", "sausageCooked_"},
      {Kind::kIngredient, RowOf(kPretzelBun), "upgAlpinePretzelBun", "bunBasket_"},
      {Kind::kIngredient, RowOf(kPotatoSkins), "upgAlpinePotatoSkins", "skinsTray_"},
      {Kind::kIngredient, RowOf(kKetchup), "upgAlpineKetchup", "ketchupBottle_"},
      {Kind::kIngredient, RowOf(kMustard), "upgAlpineMustard", "mustardBottle_", 3, 4,
       UnlockedWhen(Global::AlpineMustardSauceUnlock)},
      {Kind::kIngredient, RowOf(kSauerkraut), "upgAlpineSauerkraut", "sauerkrautCrock_", 3, 4,
       UnlockedWhen(Global::AlpineSauerkrautUnlock)},
      {Kind::kIngredient, RowOf(kRosti), "upgAlpineRosti", "rostiTray_", 3, 4, UnlockedWhen(Global::AlpineRostiUnlock)},
      {Kind::kIngredient, RowOf(kCheese), "upgAlpineCheese", "cheeseBoard_", 3, 4,
       UnlockedWhen(Global::AlpineCheeseUnlock)},
      {Kind::kIngredient, RowOf(kCurry), "upgAlpineCurry", "curryBottle_", 3, 4,
       UnlockedWhen(Global::AlpineCurrySauceUnlock)},
      {Kind::kProduct, kSchorleRow, "upgAlpineSchorle", "schorle_", 3, 4, UnlockedWhen(Global::AlpineShorleUnlock)},
      {Kind::kProduct, kFondueRow, "upgAlpineFondue", "fondue_", 3, 4, UnlockedWhen(Global::AlpineFondueUnlock)},
      {.kind = Kind::kProduct,
       .row = kCakeRow,
       .title = "upgAlpineBlackForest",
       .picture = "blackForest_",
       .cap = 2,
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::AlpineBlackForestCakeUnlocked),
       .dessert = true},
  };
  // The cake: unlocked early for gems, and its empty stand refilled for gems.
  s.dessert = StreetDessert{.row = kCakeRow,
                            .unlockedFlag = &Global::AlpineBlackForestCakeUnlocked,
                            .stock = &Global::AlpineBlackForestCakeCount,
                            .refillCost = &UpgradeManager::refillCostBlackForestCake,
                            .fullStock = UpgradeManager::maxBlackForestCake,
                            .refilledOnceKey = "refilledOnceBlackForestCake",
                            .reportName = "Loc13_BlackForestCake",
                            .spendTail = ".black_forest_cake.during_gameplay"};
  // The automatic cooker makes the bratwurst in the sausage maker's place.
  s.cooker = CookerOffer(kCity, {.replacedRows = {kSausageMaker},
                                 .picture = "sausageMakerAuto",
                                 .reportName = "Loc13_AutoCooker",
                                 .ctaSource = "AutoCookerAlpine_"});
  return s;
}

}  // namespace

const StreetCards* AlpineStreet::Cards() const {
  // Built on the first call and kept, so later calls, from whichever AlpineStreet object, get the
  // same table. Building it here rather than at namespace scope also means it does not depend on
  // the order in which source files initialise their globals.
  static const StreetCards cards = MakeCards();
  // The address stays valid until the program shuts down and is never null. The table still
  // belongs to this function, so callers must not delete it.
  return &cards;
}

}  // namespace kalvette
