/*
 * Bounds-checked lookups of an ingredient's experience and of a row's price at its stored upgrade
 * level, both answering 0 for an index outside their tables.
 */
#include "kitchen/plate_rules.h"

#include <cstddef>

#include "kitchen/ingredients.h"
#include "platform/log.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette {

int PlateRules::Experience(int ingredientId) const {
  if (ingredientId < 0 || ingredientId >= Ingredients::kCount) return 0;
  return Ingredients::IngredientXP[static_cast<std::size_t>(ingredientId)];
}

// With upgradeLevel 1 and prices 4, 6 and 9 the row costs 6. A negative cityID turns huge in the
// cast and fails the size test, so it ends in the log as well.
int IngredientRowPrice(int row) {
  const auto& cities = UpgradeManager::ingredientUpgardePerCity;
  const auto city = static_cast<std::size_t>(Global::cityID);
  if (city < cities.size() && row >= 0 && static_cast<std::size_t>(row) < cities[city].ingredientUpgrade.size()) {
    const IngredientUpgrade& r = cities[city].ingredientUpgrade[static_cast<std::size_t>(row)];
    if (r.upgradeLevel >= 0 && static_cast<std::size_t>(r.upgradeLevel) < r.price.size())
      return r.price[static_cast<std::size_t>(r.upgradeLevel)];
  }
  platform::LogError("no price for ingredient row {} of street {}", row, Global::cityID);
  return 0;
}

}  // namespace kalvette
