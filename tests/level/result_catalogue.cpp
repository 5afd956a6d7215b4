/*
 * Empties the static upgrade catalogues, or gives the first street a single appliance at a chosen
 * level, for tests that depend on what is left to buy.
 */
#include "startup/upgrade_manager.h"

namespace kalvette::testing {

void ClearUpgradeCatalogue() {
  UpgradeManager::ingredientUpgardePerCity.clear();
  UpgradeManager::productUpgradePerCity.clear();
  UpgradeManager::applianceUpgradePerCity.clear();
  UpgradeManager::exteriorUpgradePerCity.clear();
}

void SetPastaAppliance(int level, int max) {
  ApplianceUpgradePerCity pasta;
  pasta.applianceUpgrade.push_back({});
  pasta.applianceUpgrade.back().upgradeLevel = level;
  pasta.applianceUpgrade.back().maxUpgradeLevel = max;
  // Replaces the whole list, so repeated calls never pile up streets.
  UpgradeManager::applianceUpgradePerCity = {pasta};
}

}  // namespace kalvette::testing
