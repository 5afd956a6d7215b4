#pragma once
// What a street's mission table reads of its upgrades: the street's rows of
// each upgrade table, a row's level and top level, how many rows stand above
// a level or at their top, and a stored counter read as a progress.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "startup/upgrade_manager.h"

namespace kalvette::street_rows {

// The street's entry of an upgrade table, empty when the table has none.
template <std::size_t City, typename Entry, typename Row>
const std::vector<Row>& RowsOf(const std::vector<Entry>& table, std::vector<Row> Entry::* rows) {
  static const std::vector<Row> none;
  return City < table.size() ? table[City].*rows : none;
}

template <std::size_t City>
const std::vector<ApplianceUpgrade>& Appliances() {
  return RowsOf<City>(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
}
template <std::size_t City>
const std::vector<IngredientUpgrade>& Ingredients() {
  return RowsOf<City>(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
}
template <std::size_t City>
const std::vector<ProductUpgrade>& Products() {
  return RowsOf<City>(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
}
template <std::size_t City>
const std::vector<InteriorUpgrade>& Exterior() {
  return RowsOf<City>(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade);
}

template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, int row) {
  return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}
template <typename Row>
int LevelAt(const std::vector<Row>& rows, int row) {
  const Row* r = RowAt(rows, row);
  return r ? r->upgradeLevel : 0;
}
// A row's top level, read when the mission asks; none when the row is missing.
template <typename Row>
std::function<std::optional<int>()> TopOf(const std::vector<Row>& (*rows)(), int row) {
  return [rows, row]() -> std::optional<int> {
    const Row* r = RowAt(rows(), row);
    return r ? std::optional<int>(r->maxUpgradeLevel) : std::nullopt;
  };
}
// How many rows stand above the level.
template <typename Row>
int Above(const std::vector<Row>& rows, int level) {
  int n = 0;
  for (const Row& r : rows) n += r.upgradeLevel > level ? 1 : 0;
  return n;
}
// How many rows stand at their top level.
template <typename Row>
int AtTop(const std::vector<Row>& rows) {
  int n = 0;
  for (const Row& r : rows) n += r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

// A stored counter or flag, read as a progress when the mission asks.
template <typename C>
std::function<int()> Count(const C& counter) {
  if constexpr (requires { counter.Get(); }) {
    return [&counter] { return static_cast<int>(counter.Get()); };
  } else {
    return [&counter] { return static_cast<int>(counter); };
  }
}

}  // namespace kalvette::street_rows
