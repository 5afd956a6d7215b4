// The pasta street's kitchen upgrade screen: its seven appliances, seven
// ingredients and three products (the iced and peach teas are sold but never
// upgraded here), the cheesecake as its dessert, the bruschetta as a second
// dessert that is only ever bought once, for gems, and never upgraded, and
// the pasta cooker that takes over both sauce pans.

#include "kitchens/pasta/pasta_stations.h"
#include "kitchens/pasta/pasta_street.h"
#include "startup/upgrade_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cards.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;

StreetCards MakeCards() {
  StreetCards s;
  s.cards = {
      // Both plate rows stop a level early, as the board has room for three plates a row:
      // the first level adds a plate, the second brings the fine plates (three looks drawn).
      {Kind::kAppliance, 0, "upgRedPastaPlates", "redPastaPlates_", 2, 3},
      {Kind::kAppliance, PastaRows::kRedSaucePan, "upgRedSaucePans", "redSaucePan_"},
      {Kind::kAppliance, PastaRows::kCoffeeMachine, "upgCoffeeMachine", "coffeeMachine_"},
      {Kind::kAppliance, 3, "upgGarlicBreadOven", "fryerIdle_", 3, 4, UnlockedWhen(Global::isAppetizerUnlocked)},
      // The white rows' capacities are end slots after the red ones.
      {.kind = Kind::kAppliance,
       .row = 4,
       .title = "upgWhitePastaPlates",
       .picture = "whitePastaPlates_",
       .cap = 2,
       .drawnLevels = 3,
       .unlocked = UnlockedWhen(Global::WhiteSaucePastaUnlocked),
       .countsFrom = PastaRows::kFirstWhitePlate},
      {.kind = Kind::kAppliance,
       .row = PastaRows::kWhiteSaucePan,
       .title = "upgWhiteSaucePans",
       .picture = "whiteSaucePan_",
       .unlocked = UnlockedWhen(Global::WhiteSaucePastaUnlocked),
       .countsFrom = PastaRows::kFirstWhitePan},
      {Kind::kAppliance, 6, "upgFoodWarmer", "foodWarmerSprites_", 3, 4, UnlockedWhen(Global::isFoodWarmerUnlocked)},
      {Kind::kIngredient, 0, "upgPasta", "ingredients0_"},
      {Kind::kIngredient, PastaRows::kRedSauce, "upgRedSauce", "ingredients1_Raw_"},
      {Kind::kIngredient, 2, "upgCheese", "sandwichCheeseChunk_", 3, 4, UnlockedWhen(Global::Ingredient2Unlocked)},
      {Kind::kIngredient, 3, "upgOlives", "olive_", 3, 1, UnlockedWhen(Global::Ingredient3Unlocked)},
      {Kind::kIngredient, 4, "upgWhitePasta", "ingredients4_", 3, 4, UnlockedWhen(Global::WhiteSaucePastaUnlocked)},
      {Kind::kIngredient, PastaRows::kWhiteSauce, "upgWhiteSauce", "ingredients5_Raw_", 3, 4,
       UnlockedWhen(Global::WhiteSaucePastaUnlocked)},
      {Kind::kIngredient, 6, "upgBasil", "pastaBasilChunk_", 3, 4, UnlockedWhen(Global::isBasilUnlocked)},
      {Kind::kProduct, PastaRows::kCoffee, "upgCoffee", "coffeeDeliverySprite_"},
      {Kind::kProduct, 1, "upgGarlicBread", "appetizerUpgrade_", 3, 4, UnlockedWhen(Global::isAppetizerUnlocked)},
      // Bought once and finished: its board never runs out and its card has no level to sell.
      {Kind::kProduct, PastaRows::kBruschetta, "upgBruschetta", "specialItem1UpgradeSprites_", 0, 1,
       UnlockedWhen(Global::IsSpecialItem_1_Unlocked), true},
      {Kind::kProduct, PastaRows::kCheesecake, "upgCheesecake", "cheeseCakeDeliverySprite_", 3, 3,
       UnlockedWhen(Global::IsSpecialItem_2_Unlocked), true},
  };
  s.dessert = StreetDessert{.row = PastaRows::kCheesecake,
                            .unlockedFlag = &Global::IsSpecialItem_2_Unlocked,
                            .stock = &Global::SI_2_Count,
                            .refillCost = &UpgradeManager::refillCostSI2,
                            .fullStock = UpgradeManager::maxSI2,
                            .refilledOnceKey = "refilledOnceSI2",
                            .reportName = "Loc1_CheeseCake",
                            .spendTail = ".cheese_cake.during_gameplay"};
  s.endlessDessert = StreetDessert{.row = PastaRows::kBruschetta,
                                   .unlockedFlag = &Global::IsSpecialItem_1_Unlocked,
                                   .reportName = "Loc1_Bruschetta",
                                   .opensByLevel = false};
  s.cooker = CookerOffer(PastaStreet::kCity, {.replacedRows = {PastaRows::kRedSaucePan, PastaRows::kWhiteSaucePan},
                                              .picture = "autoCookerPasta",
                                              .reportName = "Loc1_AutoCooker"});
  return s;
}

}  // namespace

const StreetCards* PastaStreet::Cards() const {
  static const StreetCards cards = MakeCards();
  return &cards;
}

}  // namespace kalvette
