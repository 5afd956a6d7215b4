// The tea shop's kitchen upgrade screen: its blenders, cups, counter, boba
// steamer and pretzel oven; its flavours, cream and garnish; its merchandise,
// the pretzel, and the fortune cookies as its dessert; and the automatic
// steamer offered for gems.

#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = BubbleTeaKitchenManager;

// Puts the card list, the dessert and the cooker offer into one value. The dessert and the offer
// name their rows by the same constants as the cards, cookiesRow and steamerRow, so they stay tied
// to those cards if a row number changes.
StreetCards MakeCards() {
  StreetCards s;
  // The entries are positional, so a value added or dropped in the middle shifts everything after
  // it. An empty {} keeps the place of the unlock condition when later values follow, as on the
  // blenders; the counter stops after its picture prefix and takes the defaults. The pretzel oven
  // and the pretzel share one unlock flag, so their conditions change together.
  s.cards = {
      {Kind::kAppliance, K::blendersRow, "upgBubbleTeaBlenders", "blender_", 3, 4, {}, false, false, 0, false, true},
      {Kind::kAppliance, K::glassesRow, "upgBubbleTeaCups", "cupStack_", 3, 4, {}, false, false, 0, true},
      {Kind::kAppliance, K::tableTopRow, "upgBubbleTeaCounter", "cupFull_"},
      {Kind::kAppliance, K::steamerRow, "upgBubbleTeaSteamer", "steamer_", 3, 4, {}, false, false, 0, false, true},
      {Kind::kAppliance, K::pretzelOvenRow, "upgBubbleTeaPretzelOven", "pretzelOven_", 3, 4,
       UnlockedWhen(Global::BubbleTeaPretzelUnlock)},
      {Kind::kIngredient, K::limeMatchaRow, "upgBubbleTeaLimeMatcha", "limeMatchaTray_"},
      {Kind::kIngredient, K::taroLavenderRow, "upgBubbleTeaTaroLavender", "taroLavenderTray_"},
      {Kind::kIngredient, K::whippedCreamRow, "upgBubbleTeaWhippedCream", "creamPot_"},
      {Kind::kIngredient, K::coconutVanillaRow, "upgBubbleTeaCoconutVanilla", "coconutVanillaTray_", 3, 4,
       UnlockedWhen(Global::BubbleTeaCoconutAndVanillaUnlock)},
      {Kind::kIngredient, K::mangoPassionFruitRow, "upgBubbleTeaMangoPassionFruit", "mangoPassionFruitTray_", 3, 4,
       UnlockedWhen(Global::BubbleTeaMangoAndPassionFruitUnlock)},
      {Kind::kIngredient, K::fruitGarnishRow, "upgBubbleTeaFruitGarnish", "garnishBowl_", 3, 4,
       UnlockedWhen(Global::BubbleTeaFruitGarnishUnlock)},
      {Kind::kIngredient, K::blueberryBlackberryRow, "upgBubbleTeaBlueberryBlackberry", "blueberryBlackberryTray_", 3,
       4, UnlockedWhen(Global::BubbleTeaBlackberryAndBlueberryUnlock)},
      {Kind::kIngredient, K::strawberryRaspberryRow, "upgBubbleTeaStrawberryRaspberry", "strawberryRaspberryTray_", 3,
       4, UnlockedWhen(Global::BubbleTeaStrawberryAndRaspberryUnlock)},
      {Kind::kProduct, K::cookiesRow, "upgBubbleTeaFortuneCookies", "fortuneCookie_", 2, 3,
       UnlockedWhen(Global::BubbleTeaFortuneCookiesUnlock), true},
      {Kind::kProduct, K::balloonRow, "upgBubbleTeaBalloon", "balloonStand_", 3, 4,
       UnlockedWhen(Global::BubbleTeaBalloonUnlock)},
      {Kind::kProduct, K::cupsRow, "upgBubbleTeaShopCups", "shopCupStand_", 3, 4,
       UnlockedWhen(Global::BubbleTeaCupsUnlock)},
      {Kind::kProduct, K::lollipopRow, "upgBubbleTeaLollipop", "lollipopStand_", 3, 4,
       UnlockedWhen(Global::BubbleTeaLollipopUnlock)},
      {Kind::kProduct, K::pretzelRow, "upgBubbleTeaPretzel", "pretzel_", 3, 4,
       UnlockedWhen(Global::BubbleTeaPretzelUnlock)},
      {Kind::kProduct, K::popcornRow, "upgBubbleTeaPopcorn", "popcornStand_", 3, 4,
       UnlockedWhen(Global::BubbleTeaPopcornUnlock)},
  };
  // The flag and the stock are handed over by address, so they must outlive the table. The flag is
  // the one on the fortune cookie card above. Designated fields must keep the order in which
  // StreetDessert declares them.
  s.dessert = StreetDessert{.row = K::cookiesRow,
                            .unlockedFlag = &Global::BubbleTeaFortuneCookiesUnlock,
                            .stock = &Global::BubbleTeaFortuneCookiesCount,
                            .refillCost = &UpgradeManager::refillBubbleTeaFortuneCookies,
                            .fullStock = UpgradeManager::maxCountFortuneCookie,
                            .refilledOnceKey = "refilledOnceFortuneCookies",
                            .reportName = "Loc11_FortuneCookies",
                            .spendTail = ".fortune_cookies.during_gameplay"};
  // The offer replaces the steamer's row alone. Its report name says Loc11 although kCity is 10,
  // as the dessert's does: these names are literals, not built from the city number, and do not
  // follow a change to it.
  s.cooker = CookerOffer(BubbleTeaStreet::kCity, {.replacedRows = {K::steamerRow},
                                                  .picture = "steamerAuto",
                                                  .reportName = "Loc11_AutoCooker",
                                                  .ctaSource = "AutoCookerBubbleTea_"});
  return s;
}

}  // namespace

const StreetCards* BubbleTeaStreet::Cards() const {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid
  // and the caller must not free it. Later calls do not run MakeCards again, so a value computed
  // there keeps its first result.
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
