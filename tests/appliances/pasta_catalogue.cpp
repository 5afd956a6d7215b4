/*
 * Fills the three static tables of UpgradeManager with a single city's rows, so that station code
 * under test meets known prices, times and capacities. InstallPastaCatalogue builds the rows in
 * locals and then assigns them over whatever the tables held, so a second call starts afresh.
 * SetSkilletCapacity edits the installed table and must therefore follow an install.
 */
#include "appliances/pasta_catalogue.h"

#include "kitchens/pasta/pasta_stations.h"
#include "startup/upgrade_manager.h"

namespace kalvette::testing {

void InstallPastaCatalogue(const PastaLevels& levels) {
  IngredientUpgardePerCity ingredients;
  ingredients.ingredientUpgrade.resize(6);
  // Level 3 is the last index of the four-entry lists. Rows given no list below keep only this
  // cap.
  for (auto& row : ingredients.ingredientUpgrade) row.maxUpgradeLevel = 3;
  ingredients.ingredientUpgrade[0].price = kPastaPrices;
  ingredients.ingredientUpgrade[PastaRows::kRedSauce].price = kRedPrices;
  ingredients.ingredientUpgrade[PastaRows::kWhiteSauce].price = kWhitePrices;
  ingredients.ingredientUpgrade[PastaRows::kRedSauce].upgradeLevel = levels.sauces;
  ingredients.ingredientUpgrade[PastaRows::kWhiteSauce].upgradeLevel = levels.sauces;

  ApplianceUpgradePerCity appliances;
  appliances.applianceUpgrade.resize(7);
  for (auto& row : appliances.applianceUpgrade) row.maxUpgradeLevel = 3;
  // A braced assignment replaces the whole row, so the cap set by the loop has to be repeated or
  // it would fall back to the member's default.
  appliances.applianceUpgrade[PastaRows::kRedSaucePan] = {
      .upgradeLevel = levels.pans, .maxUpgradeLevel = 3, .preprationTime = kPanTimes, .capacity = {2, 3, 4, 4}};
  appliances.applianceUpgrade[PastaRows::kWhiteSaucePan] = {
      .upgradeLevel = levels.pans, .maxUpgradeLevel = 3, .preprationTime = kPanTimes, .capacity = {5, 6, 7, 8}};
  appliances.applianceUpgrade[PastaRows::kCoffeeMachine] = {
      .upgradeLevel = levels.coffee, .maxUpgradeLevel = 3, .preprationTime = kCoffeeTimes, .capacity = {1, 2, 3, 4}};
  appliances.applianceUpgrade[3] = {
      .upgradeLevel = 0, .maxUpgradeLevel = 3, .preprationTime = kOvenTimes, .capacity = kOvenPlaces};

  ProductUpgradePerCity products;
  products.productUpgrade.resize(6);
  for (auto& row : products.productUpgrade) row.maxUpgradeLevel = 3;
  products.productUpgrade[PastaRows::kCoffee].price = kCoffeePrices;
  // One level drives both drink and machine: coffee 2 gives price 5 here and, in the appliance
  // row, 4 seconds and capacity 3.
  products.productUpgrade[PastaRows::kCoffee].upgradeLevel = levels.coffee;
  products.productUpgrade[PastaRows::kCheesecake].price = kCakePrices;
  products.productUpgrade[PastaRows::kBruschetta].price = kBruschettaPrices;
  products.productUpgrade[1].price = kBreadPrices;
  products.productUpgrade[PastaRows::kCheesecake].upgradeLevel = levels.cheesecake;

  UpgradeManager::ingredientUpgardePerCity = {ingredients};
  UpgradeManager::applianceUpgradePerCity = {appliances};
  UpgradeManager::productUpgradePerCity = {products};
}

void SetSkilletCapacity(std::vector<int> capacity) {
  // at() throws on empty tables, so a call made before an install fails at once.
  UpgradeManager::applianceUpgradePerCity.at(0).applianceUpgrade.at(PastaRows::kRedSaucePan).capacity =
      std::move(capacity);
}

void ClearPastaCatalogue() {
  UpgradeManager::ingredientUpgardePerCity.clear();
  UpgradeManager::applianceUpgradePerCity.clear();
  UpgradeManager::productUpgradePerCity.clear();
}

}  // namespace kalvette::testing
