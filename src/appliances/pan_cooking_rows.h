#pragma once
// The upgrade rows the appliances read, by street and row number, with the
// level each read uses: the player's stored level, or the top level while the
// chef challenge lifts every picture and time to it. A row the catalogue does
// not have reads as absent, and its figures as 0, so a street whose balance is
// still missing cooks at once instead of failing.

#include <algorithm>
#include <vector>

#include "level/play_mode.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette::rows {

inline constexpr int kTopLevel = 3;

template <typename Row, typename PerCity>
const Row* Pick(const std::vector<PerCity>& cities, std::vector<Row> PerCity::* rows, int city, int row) {
  if (city < 0 || city >= static_cast<int>(cities.size())) return nullptr;
  const std::vector<Row>& list = cities[static_cast<size_t>(city)].*rows;
  if (row < 0 || row >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(row)];
}

inline const IngredientUpgrade* Ingredient(int row, int city = Global::cityID) {
  return Pick(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, city, row);
}
inline const ProductUpgrade* Product(int row, int city = Global::cityID) {
  return Pick(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, city, row);
}
inline const ApplianceUpgrade* Appliance(int row, int city = Global::cityID) {
  return Pick(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, city, row);
}

// Entry `level` of a per-level list, 0 past its end.
inline int At(const std::vector<int>& values, int level) {
  return level >= 0 && level < static_cast<int>(values.size()) ? values[static_cast<size_t>(level)] : 0;
}

// The stored level, which prices always use.
template <typename Row>
int Stored(const Row* row) {
  return row ? row->upgradeLevel : 0;
}
// The level pictures and times use: the top one in the chef challenge.
template <typename Row>
int Shown(const Row* row) {
  return PlayMode::Current().ChefKitchen() ? kTopLevel : std::clamp(Stored(row), 0, kTopLevel);
}

template <typename Row>
int PriceAtStored(const Row* row) {
  return row ? At(row->price, row->upgradeLevel) : 0;
}

}  // namespace kalvette::rows
