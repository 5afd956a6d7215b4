#pragma once
// The upgrade tables of every street, built from the balance document at
// start-up: for each appliance row its upgrade level and its preparation time
// at each level.

#include <vector>

namespace kalvette {

// TODO(startup): only the appliance fields that others read so far; nothing
// fills the tables yet, so every street reads as having no appliance rows.
struct ApplianceUpgrade {
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  std::vector<int> preprationTime;  // whole seconds, one per upgrade level
};

struct ApplianceUpgradePerCity {
  std::vector<ApplianceUpgrade> applianceUpgrade;
};

class UpgradeManager {
 public:
  static constexpr int kCityCount = 17;
  static inline std::vector<ApplianceUpgradePerCity> applianceUpgradePerCity =
      std::vector<ApplianceUpgradePerCity>(kCityCount);
};

}  // namespace kalvette
