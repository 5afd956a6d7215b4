// How long an appliance of the street being played cooks, from the upgrade
// catalogue: what the kitchen's looping sounds last.

#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette {

double UpgradeManager::PreparationSeconds(int row, bool atTopLevel) {
  const auto& cities = applianceUpgradePerCity;
  const int city = Global::cityID;
  if (city < 0 || city >= static_cast<int>(cities.size())) return 0;
  const auto& rows = cities[static_cast<size_t>(city)].applianceUpgrade;
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  const ApplianceUpgrade& appliance = rows[static_cast<size_t>(row)];
  const int level = atTopLevel ? appliance.maxUpgradeLevel : appliance.upgradeLevel;
  if (level < 0 || level >= static_cast<int>(appliance.preprationTime.size())) return 0;
  return appliance.preprationTime[static_cast<size_t>(level)];
}

}  // namespace kalvette
