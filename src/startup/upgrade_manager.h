#pragma once
// The upgrade catalogue. TODO(startup): building the tables from the balance
// data; until then they are empty and every look-up finds nothing.

#include <optional>
#include <vector>

namespace kalvette {

struct IngredientUpgrade {
  int upgradeLevel = 0;
};
struct IngredientUpgardePerCity {
  std::vector<IngredientUpgrade> ingredientUpgrade;
};

class UpgradeManager {
 public:
  static inline std::vector<IngredientUpgardePerCity> ingredientUpgardePerCity;

  // The upgrade level of one ingredient row of a street, when the tables hold it.
  static std::optional<int> IngredientLevel(int city, int row) {
    if (city < 0 || row < 0 || city >= static_cast<int>(ingredientUpgardePerCity.size())) return std::nullopt;
    const auto& rows = ingredientUpgardePerCity[city].ingredientUpgrade;
    if (row >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[row].upgradeLevel;
  }
};

}  // namespace kalvette
