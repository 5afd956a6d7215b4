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

// The same rows by reference, for the tables that walk them: a street's rows
// of a table, empty where the catalogue lacks them, and the readers above.
template <typename Row>
const std::vector<Row>& OrNone(const std::vector<Row>* rows) {
  static const std::vector<Row> none;
  return rows ? *rows : none;
}
template <int City>
const std::vector<ApplianceUpgrade>& CityAppliances() {
  return OrNone(Appliances(City));
}
template <int City>
const std::vector<IngredientUpgrade>& CityIngredients() {
  return OrNone(Ingredients(City));
}
template <int City>
const std::vector<ProductUpgrade>& CityProducts() {
  return OrNone(Products(City));
}
template <int City>
const std::vector<InteriorUpgrade>& CityExterior() {
  return OrNone(Exterior(City));
}
template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, int row) {
  return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}
template <typename Row>
int LevelAt(const std::vector<Row>& rows, int row) {
  return LevelAt(&rows, row);
}
template <typename Row>
int RowsAbove(const std::vector<Row>& rows, int level) {
  return RowsAbove(&rows, level);
}
template <typename Row>
int RowsAtTop(const std::vector<Row>& rows) {
  return RowsAtTop(&rows);
}
// A row's top level, read when the mission asks; none when the row is missing.
template <typename Row>
std::function<std::optional<int>()> TopOf(const std::vector<Row>& (*rows)(), int row) {
  return [rows, row]() -> std::optional<int> {
    const Row* r = RowAt(rows(), row);
    return r ? std::optional<int>(r->maxUpgradeLevel) : std::nullopt;
  };
}

std::function<int()> ApplianceLevel(int city, int row);
std::function<int()> IngredientLevel(int city, int row);
std::function<int()> ProductLevel(int city, int row);

// A decoration put up at all counts each of its tip steps; with `stopAt` the
// count stops at the first decoration that brings it there.
int TipSteps(int city, std::optional<int> stopAt = std::nullopt);
// How many decorations the street has; none when its catalogue lacks them.
std::optional<int> ExteriorItems(int city);
// How many appliance rows the street has; none when its catalogue lacks them.
std::optional<int> ApplianceRows(int city);
// Decorations put up and raised to their top level.
int ExteriorsAtTop(int city);
// Of the street's first levels, as many as the mission's target (the mission
// numbered from 1), those won with three stars; a star beyond them counts for nothing.
std::function<int()> ThreeStarLevels(int city, int mission);

template <typename Kind>
std::function<int()> Count(const Stored<Kind>& counter) {
  return [&counter] { return counter.Get(); };
}
// Any other counter or flag: one with its own Get(), or a plain number.
template <typename C>
std::function<int()> Count(const C& counter) {
  if constexpr (requires { counter.Get(); }) {
    return [&counter] { return static_cast<int>(counter.Get()); };
  } else {
    return [&counter] { return static_cast<int>(counter); };
  }
}
std::function<int()> Holds(const bool& flag);

// 1 once `level` reaches the target of the street's mission (numbered from 1),
// looked up when checked.
std::function<int()> LevelReaches(std::function<int()> level, int city, int mission);

}  // namespace kalvette::mission_rows
