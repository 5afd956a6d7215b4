// The noodle house's kitchen upgrade screen: its tea pots, counter, plates,
// the three rows of woks and the dumpling steamer; its mains and sides; the
// green tea, the dumplings, and the pudding as its dessert; the automatic
// cooker's offer.

#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_street.h"
#include "kitchens/asian/asian_text_keys.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = AsianKitchenManager;
namespace art = asian_art;
namespace text = asian_text;

// A string does not convert from a string_view by itself, so the names need this explicit step to
// fit the cards' text fields.
std::string S(std::string_view v) { return std::string(v); }

// Puts together the three parts of the screen: the cards, the dessert's refill and the automatic
// cooker's offer. The rows come from the kitchen manager's constants, so a card and the kitchen
// speak of the same row.
StreetCards MakeCards() {
  StreetCards s;
  // The cards stand in the same order as the keys in asian_text_keys.h. The fields are filled by
  // position, so a card with an unlock condition must also write the two numbers before it, while
  // the others leave them at their defaults. One flag can open two cards: FishUnlocked opens both
  // the fish pans and the fish, and the dumplings and the steak each pair with their appliance in
  // the same way.
  s.cards = {
      {Kind::kAppliance, K::teaPots, S(text::kTeaPots), S(art::kTeaPot)},
      {Kind::kAppliance, K::counter, S(text::kCounter), S(art::kPlate)},
      {.kind = Kind::kAppliance,
       .row = K::plates,
       .title = S(text::kPlates),
       .picture = S(art::kPlateStack),
       .capacityIsPrice = true},
      {Kind::kAppliance, K::tofuPans, S(text::kTofuPans), S(art::kTofuPan)},
      {Kind::kAppliance, K::fishPans, S(text::kFishPans), S(art::kFishPan), 3, 4, UnlockedWhen(Global::FishUnlocked)},
      {Kind::kAppliance, K::dumplingSteamer, S(text::kSteamer), S(art::kStewPot), 3, 4,
       UnlockedWhen(Global::DumplingUnlocked)},
      {Kind::kAppliance, K::steakPans, S(text::kSteakPans), S(art::kSteakPan), 3, 4,
       UnlockedWhen(Global::SteakUnlocked)},
      {Kind::kIngredient, K::tofuRow, S(text::kTofu), S(art::kTofuLayer)},
      {Kind::kIngredient, K::fishRow, S(text::kFish), S(art::kFishLayer), 3, 4, UnlockedWhen(Global::FishUnlocked)},
      {Kind::kIngredient, K::steakRow, S(text::kSteak), S(art::kSteakLayer), 3, 4, UnlockedWhen(Global::SteakUnlocked)},
      {Kind::kIngredient, K::bokChoyRow, S(text::kBokChoy), S(art::kBokChoyLayer)},
      {Kind::kIngredient, K::soyGravyRow, S(text::kSoyGravy), S(art::kSoyGravyLayer), 3, 4,
       UnlockedWhen(Global::SoyGravy)},
      {Kind::kIngredient, K::noodlesRow, S(text::kNoodles), S(art::kNoodlesLayer)},
      {Kind::kProduct, K::teaRow, S(text::kGreenTea), S(art::kTeaDelivery)},
      {Kind::kProduct, K::dumplingRow, S(text::kDumplings), S(art::kDumpling), 3, 3,
       UnlockedWhen(Global::DumplingUnlocked)},
      {Kind::kProduct, K::puddingRow, S(text::kPudding), S(art::kPuddingDelivery), 2, 3,
       UnlockedWhen(Global::AsianPuddingUnlocked), true},
  };
  // Points at the same unlock flag and stock as the rules in AsianPudding, so a refill made
  // through this record and the pudding stand work on one count. Flag, stock and cost are given as
  // addresses, so their current values can be read later although the record is built once.
  s.dessert = StreetDessert{.row = K::puddingRow,
                            .unlockedFlag = &Global::AsianPuddingUnlocked,
                            .stock = &Global::AsianPuddingCount,
                            .refillCost = &UpgradeManager::refillCostAsianPudding,
                            .fullStock = UpgradeManager::maxCountPudding,
                            .refilledOnceKey = "refilledOnceAsianPudding",
                            .reportName = "Loc6_AsianPudding",
                            .spendTail = ".asian_pudding.during_gameplay"};
  // The offer replaces the three rows of pans only; the dumpling steamer is not among them and
  // keeps its own card and work.
  s.cooker = CookerOffer(AsianStreet::kCity, {.replacedRows = {K::tofuPans, K::fishPans, K::steakPans},
                                              .picture = S(art::kAutoCooker),
                                              .reportName = "Loc6_AutoCooker",
                                              .ctaSource = "AutoCookerAsian_"});
  return s;
}

}  // namespace

// Built on the first call and kept, so the pointer is never null and stays good until the program
// ends. Whatever changes during play has to be reached through the flags and addresses the cards
// hold, as the list itself is not made again.
const StreetCards* AsianStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
