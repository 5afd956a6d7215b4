// The breakfast diner's kitchen upgrade screen: its plates, pans, juice
// press, plate stack, hot plate and pancake griddle; its mains and sides;
// the juice, the pancakes, and the danish pastry as its dessert; the
// automatic cooker's offer.

#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "kitchens/breakfast/breakfast_text_keys.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = BreakfastKitchenManager;
namespace art = breakfast_art;
namespace text = breakfast_text;

// A std::string is not made from a string_view implicitly, so the titles and picture names need
// this explicit copy.
std::string S(std::string_view v) { return std::string(v); }

// Runs once, from the static in Cards, so a number it takes by value is fixed from that first call
// on.
StreetCards MakeCards() {
  StreetCards s;
  // Bacon and sausage each appear twice, their pans as an appliance and the food as an ingredient,
  // with the same unlock flag on both cards, so one unlock opens the pair. Cards without an
  // UnlockedWhen name no condition of their own.
  s.cards = {
      {Kind::kAppliance, K::juicePress, S(text::kJuicePress), S(art::kJuicer)},
      {Kind::kAppliance, K::eggPans, S(text::kEggPans), S(art::kEggPan)},
      {Kind::kAppliance, K::plateCounter, S(text::kPlates), S(art::kPlate)},
      {.kind = Kind::kAppliance,
       .row = K::plateLook,
       .title = S(text::kPlateStack),
       .picture = S(art::kPlateStack),
       .capacityIsPrice = true},
      {Kind::kAppliance, K::foodWarmer, S(text::kFoodWarmer), S(art::kWarmer)},
      {Kind::kAppliance, K::baconPans, S(text::kBaconPans), S(art::kBaconPan), 3, 4,
       UnlockedWhen(Global::BaconUnlocked)},
      {Kind::kAppliance, K::pancakePlates, S(text::kPancakeGriddle), S(art::kPancakeGriddle), 3, 4,
       UnlockedWhen(Global::PancakeUnlocked)},
      {Kind::kAppliance, K::sausagePans, S(text::kSausagePans), S(art::kSausagePan), 3, 4,
       UnlockedWhen(Global::SausageUnlocked)},
      {Kind::kIngredient, K::eggRow, S(text::kEgg), S(art::kEggCooked)},
      {Kind::kIngredient, K::tomatoesRow, S(text::kTomatoes), S(art::kTomatoesTray)},
      {Kind::kIngredient, K::toastRow, S(text::kToast), S(art::kToastTray)},
      {Kind::kIngredient, K::baconRow, S(text::kBacon), S(art::kBaconCooked), 3, 4,
       UnlockedWhen(Global::BaconUnlocked)},
      {Kind::kIngredient, K::sausageRow, S(text::kSausage), S(art::kSausageCooked), 3, 4,
       UnlockedWhen(Global::SausageUnlocked)},
      {Kind::kIngredient, K::beansRow, S(text::kBeans), S(art::kBeansTray), 3, 4,
       UnlockedWhen(Global::BakedBeanUnlocked)},
      {Kind::kProduct, K::danishRow, S(text::kDanish), S(art::kDanish), 2, 3,
       UnlockedWhen(Global::BreakfastDanishPastryUnlock), true},
      {Kind::kProduct, K::pancakeRow, S(text::kPancake), S(art::kPancake), 3, 4, UnlockedWhen(Global::PancakeUnlocked)},
      {Kind::kProduct, K::juiceRow, S(text::kJuice), S(art::kJuiceDelivery)},
  };
  // The flag, stock and refill cost are addresses, so their current values can be read later;
  // fullStock is a number taken here, from the same maximum the street's unlock fills the stand
  // to.
  s.dessert = StreetDessert{.row = K::danishRow,
                            .unlockedFlag = &Global::BreakfastDanishPastryUnlock,
                            .stock = &Global::BreakfastDanishPastryCount,
                            .refillCost = &UpgradeManager::refillCostDanishPastry,
                            .fullStock = UpgradeManager::maxCountDanishPastry,
                            .refilledOnceKey = "refilledOnceDanishPastry",
                            .reportName = "Loc8_DanishPastry",
                            .spendTail = ".danish_pastry.during_gameplay"};
  // The cooker takes the place of the three pan rows; the juice press and the pancake griddle are
  // not in its list. The report name and call source are literals, not made from kCity, so they do
  // not follow a change of the city number.
  s.cooker = CookerOffer(BreakfastStreet::kCity, {.replacedRows = {K::eggPans, K::baconPans, K::sausagePans},
                                                  .picture = S(art::kAutoCooker),
                                                  .reportName = "Loc8_AutoCooker",
                                                  .ctaSource = "AutoCookerBreakfast_"});
  return s;
}

}  // namespace

const StreetCards* BreakfastStreet::Cards() const {
  // Built on first use and kept, so the pointer stays valid and the caller does not own it.
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
