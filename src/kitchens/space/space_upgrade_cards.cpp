// The space street's kitchen upgrade screen: its serving arc, induction
// pans, zing machines, plate stack, food warmer and kabab grill; its mains
// and sides; the neutron zing, the kabab, and the tessaract churros as its
// dessert; the automatic cooker's offer.

#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;
using K = SpaceStreetKitchenManager;
namespace art = space_art;

// A string_view does not turn into a std::string by itself, so each art name is copied through
// here.
std::string S(std::string_view name) { return std::string(name); }

// Builds the whole screen in one value: the cards, then the dessert, then the cooker offer. A row
// number means something only together with its card's kind, so the two must be changed together.
// Cards for things that levels unlock carry an UnlockedWhen condition, and the others name none.
StreetCards MakeCards() {
  StreetCards s;
  // The crab and the burrito each have a pan card and an ingredient card tied to the same flag, so
  // both cards of a pair open together. Their pan cards take countsFrom from Roles().mains[1] and
  // mains[2]. Reordering the mains would therefore give these cards the first pan of another dish.
  s.cards = {
      {Kind::kAppliance, K::plateCounter, "upgSpacePlates", S(art::kPlate)},
      {Kind::kAppliance, K::starSteakPans, "upgStarSteakPans", S(art::kStarSteakPan)},
      {Kind::kAppliance, K::zingMachines, "upgZingMachine", S(art::kZingMachine)},
      {.kind = Kind::kAppliance,
       .row = K::plateLook,
       .title = "upgSpacePlateStack",
       .picture = S(art::kPlateStack),
       .capacityIsPrice = true},
      {Kind::kAppliance, K::foodWarmer, "upgSpaceFoodWarmer", S(art::kWarmer)},
      {.kind = Kind::kAppliance,
       .row = K::grilledSpaceCrabPans,
       .title = "upgSpaceCrabPans",
       .picture = S(art::kSpaceCrabPan),
       .unlocked = UnlockedWhen(Global::GrilledSpaceCrabUnlocked),
       .countsFrom = K::Roles().mains[1].firstPan},
      {.kind = Kind::kAppliance,
       .row = K::astroBurritoPans,
       .title = "upgAstroBurritoPans",
       .picture = S(art::kAstroBurritoPan),
       .unlocked = UnlockedWhen(Global::AstroBurritoUnlocked),
       .countsFrom = K::Roles().mains[2].firstPan},
      {Kind::kAppliance, K::kababPlates, "upgKababGrill", S(art::kKababGrill), 3, 4,
       UnlockedWhen(Global::SpaceKababUnlocked)},
      {Kind::kIngredient, K::starSteakRow, "upgStarSteak", S(art::kStarSteakCooked)},
      {Kind::kIngredient, K::grilledSpaceCrabRow, "upgSpaceCrab", S(art::kSpaceCrabCooked), 3, 4,
       UnlockedWhen(Global::GrilledSpaceCrabUnlocked)},
      {Kind::kIngredient, K::astroBurritoRow, "upgAstroBurrito", S(art::kAstroBurritoCooked), 3, 4,
       UnlockedWhen(Global::AstroBurritoUnlocked)},
      {Kind::kIngredient, K::ranceSauceRow, "upgRanceSauce", S(art::kRanceSauceTub)},
      {Kind::kIngredient, K::spaceSaladRow, "upgSpaceSalad", S(art::kSpaceSaladTub)},
      {Kind::kIngredient, K::whiteRiceRow, "upgWhiteRice", S(art::kWhiteRiceTub), 3, 4,
       UnlockedWhen(Global::WhiteRiceWithChopStickUnlocked)},
      {Kind::kProduct, K::neutronZingRow, "upgNeutronZing", S(art::kZingDelivery)},
      {Kind::kProduct, K::spaceKababRow, "upgSpaceKabab", S(art::kKabab), 3, 4,
       UnlockedWhen(Global::SpaceKababUnlocked)},
      {Kind::kProduct, K::tessaractChurrosRow, "upgTessaractChurros", S(art::kChurrosDelivery), 2, 3,
       UnlockedWhen(Global::TessaractChurrosUnlocked), true},
  };
  // The row matches the churros product card above. The unlock flag and the stock are passed by
  // address, so later changes show through them, while fullStock is a value taken once, when the
  // cards are built.
  s.dessert = StreetDessert{.row = K::tessaractChurrosRow,
                            .unlockedFlag = &Global::TessaractChurrosUnlocked,
                            .stock = &Global::TessaractChurrosCount,
                            .refillCost = &UpgradeManager::refillCostTessaractChurros,
                            .fullStock = UpgradeManager::maxTessaractChurros,
                            .reportName = "Loc15_TessaractChurros",
                            .spendTail = ".tessaract_churros.during_gameplay"};
  // The replaced rows are the three pan rows that have appliance cards above: steak, crab and
  // burrito.
  s.cooker =
      CookerOffer(SpaceStreet::kCity, {.replacedRows = {K::starSteakPans, K::grilledSpaceCrabPans, K::astroBurritoPans},
                                       .picture = S(art::kAutoCooker),
                                       .reportName = "Loc15_AutoCooker",
                                       .ctaSource = "AutoCookerSpaceStreet_"});
  return s;
}

}  // namespace

const StreetCards* SpaceStreet::Cards() const {
  // Built on the first call and not at program start, so MakeCards does not depend on the order in
  // which globals of other source files are initialised. Later calls return the same cards.
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
