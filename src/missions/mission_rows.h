#pragma once
// What a street's mission table reads from its upgrade rows, by city: a row's
// level, how many rows are upgraded or above a level, the decorations' tip
// steps, and the small readers every table uses (a stored counter, a flag, a
// row's level against the mission's own target). A row or a street the
// catalogue lacks reads as not upgraded.

#include <functional>
#include <optional>
#include <vector>

#include "startup/upgrade_manager.h"
#include "state/stored.h"

namespace kalvette::mission_rows {

const std::vector<ApplianceUpgrade>* Appliances(int city);
const std::vector<IngredientUpgrade>* Ingredients(int city);
const std::vector<ProductUpgrade>* Products(int city);
const std::vector<InteriorUpgrade>* Exterior(int city);

template <typename Row>
int LevelAt(const std::vector<Row>* rows, int row) {
  return rows && row >= 0 && row < static_cast<int>(rows->size()) ? (*rows)[static_cast<std::size_t>(row)].upgradeLevel
                                                                  : 0;
}

// Rows whose level is above `level`.
template <typename Row>
int RowsAbove(const std::vector<Row>* rows, int level) {
  int n = 0;
  if (rows)
    for (const Row& r : *rows) n += r.upgradeLevel > level ? 1 : 0;
  return n;
}
template <typename Row>
int RowsUpgraded(const std::vector<Row>* rows) {
  return RowsAbove(rows, 0);
}
// Rows at their top level.
template <typename Row>
int RowsAtTop(const std::vector<Row>* rows) {
  int n = 0;
  if (rows)
    for (const Row& r : *rows) n += r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

std::function<int()> ApplianceLevel(int city, int row);
std::function<int()> IngredientLevel(int city, int row);
std::function<int()> ProductLevel(int city, int row);

// A decoration put up at all counts each of its tip steps; with `stopAt` the
// count stops at the first decoration that brings it there.
int TipSteps(int city, std::optional<int> stopAt = std::nullopt);
// How many decorations the street has; none when its catalogue lacks them.
std::optional<int> ExteriorItems(int city);

template <typename Kind>
std::function<int()> Count(const Stored<Kind>& counter) {
  return [&counter] { return counter.Get(); };
}
std::function<int()> Holds(const bool& flag);

// 1 once `level` reaches the target of the street's mission (numbered from 1),
// looked up when checked.
std::function<int()> LevelReaches(std::function<int()> level, int city, int mission);

}  // namespace kalvette::mission_rows
