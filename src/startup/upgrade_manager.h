#pragma once
// The upgrade tables of every street, built from the balance document at
// start-up: for each appliance row its upgrade level and its preparation time
// at each level, and each ingredient row's upgrade level.

#include <optional>
#include <string>
#include <vector>

namespace kalvette {

// TODO(startup): only the fields that others read so far; nothing fills the
// tables yet, so every street reads as having no rows.
struct ApplianceUpgrade {
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  std::vector<int> preprationTime;  // whole seconds, one per upgrade level
};

struct ApplianceUpgradePerCity {
  std::vector<ApplianceUpgrade> applianceUpgrade;
};

struct IngredientUpgrade {
  int upgradeLevel = 0;
};

struct IngredientUpgardePerCity {
  std::vector<IngredientUpgrade> ingredientUpgrade;
};

class UpgradeManager {
 public:
  // Builds every street's upgrade tables and the experience curve from the
  // balance document, then attaches the stored levels.
  // TODO(startup): the catalogue parse; until it lands the tables stay empty.
  static void ParseUpgradeData(const std::string& jsonString) { (void)jsonString; }

  static constexpr int kCityCount = 17;
  static inline std::vector<ApplianceUpgradePerCity> applianceUpgradePerCity =
      std::vector<ApplianceUpgradePerCity>(kCityCount);
  static inline std::vector<IngredientUpgardePerCity> ingredientUpgardePerCity =
      std::vector<IngredientUpgardePerCity>(kCityCount);

  // The upgrade level of one ingredient row of a street, when the tables hold it.
  static std::optional<int> IngredientLevel(int city, int row) {
    if (city < 0 || row < 0 || city >= static_cast<int>(ingredientUpgardePerCity.size())) return std::nullopt;
    const auto& rows = ingredientUpgardePerCity[static_cast<std::size_t>(city)].ingredientUpgrade;
    if (row >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(row)].upgradeLevel;
  }
};

}  // namespace kalvette
