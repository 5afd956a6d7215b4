/*
 * Wraps UpgradeManager's shared static tables for tests, which can empty them, buy a level and
 * read the result, with purchases and row lookups fixed at index 0.
 */
#include "upgrades/upgrade_catalogue.h"

#include "startup/upgrade_manager.h"

namespace kalvette::testing {

void ClearCatalogue() {
  UpgradeManager::ingredientUpgardePerCity.clear();
  UpgradeManager::productUpgradePerCity.clear();
  UpgradeManager::applianceUpgradePerCity.clear();
  UpgradeManager::exteriorUpgradePerCity.clear();
}

void BuyLevel(Global::KitchenUpgradeKind kind, int row) { UpgradeManager::BuyKitchenUpgrade(kind, 0, row); }

// Nothing here checks bounds, so after ClearCatalogue the appliance table needs two rows again;
// level 2 reads the third time.
int RedPanSeconds() {
  const ApplianceUpgrade& pans = UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade[1];
  return pans.preprationTime[static_cast<std::size_t>(pans.upgradeLevel)];
}

// An item without a row yields a default ItemState.
ItemState PastaItem(int item) {
  const InteriorUpgrade* row = UpgradeManager::Exterior(0, item);
  return row ? ItemState{row->upgradeLevel, row->isUpgradeStarted} : ItemState{};
}

int ExtraCustomers() { return UpgradeManager::currentExtraCustomer; }

}  // namespace kalvette::testing
