/*
 * Reads the upgrade catalogue for the mission tables. The lookups give a pointer into
 * UpgradeManager's lists, or null for a street outside them, and the counts turn that null into 0
 * or an empty optional. The level readers keep just the street and row numbers and look the row up
 * on every call, so a table can be built before the catalogue is filled and still see later
 * upgrades.
 */
#include "missions/mission_rows.h"

#include <algorithm>

#include "missions/new_mission_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"

namespace kalvette::mission_rows {

namespace {

// The member pointer picks which list of the street's entry is wanted, so one bounds check serves
// the four tables. The result points into the live vector: use it at once rather than keep it,
// since a refill may move the entries.
template <typename Entry, typename Rows>
const Rows* EntryOf(const std::vector<Entry>& all, Rows Entry::* rows, int city) {
  return city >= 0 && city < static_cast<int>(all.size()) ? &(all[static_cast<std::size_t>(city)].*rows) : nullptr;
}

}  // namespace

const std::vector<ApplianceUpgrade>* Appliances(int city) {
  return EntryOf(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, city);
}
const std::vector<IngredientUpgrade>* Ingredients(int city) {
  return EntryOf(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, city);
}
const std::vector<ProductUpgrade>* Products(int city) {
  return EntryOf(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, city);
}
const std::vector<InteriorUpgrade>* Exterior(int city) {
  return EntryOf(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade, city);
}

std::function<int()> ApplianceLevel(int city, int row) {
  return [city, row] { return LevelAt(Appliances(city), row); };
}
std::function<int()> IngredientLevel(int city, int row) {
  return [city, row] { return LevelAt(Ingredients(city), row); };
}
std::function<int()> ProductLevel(int city, int row) {
  return [city, row] { return LevelAt(Products(city), row); };
}

// The limit is tested between decorations, so the result can pass it: with stopAt 5 and
// decorations of 3 and 4 paying tips, the count goes 3, then 7, and stops there.
int TipSteps(int city, std::optional<int> stopAt) {
  int n = 0;
  if (const auto* items = Exterior(city)) {
    for (const InteriorUpgrade& item : *items) {
      if (stopAt && n >= *stopAt) break;
      if (item.upgradeLevel > 0)
        for (int tip : item.tipValue) n += tip > 0 ? 1 : 0;
    }
  }
  return n;
}

// A street with an empty list answers 0, which is different from no answer.
std::optional<int> ExteriorItems(int city) {
  const auto* items = Exterior(city);
  return items ? std::optional<int>(static_cast<int>(items->size())) : std::nullopt;
}

// Holds the flag by reference, so the flag must outlive the returned reader.
std::function<int()> Holds(const bool& flag) {
  return [&flag] { return flag ? 1 : 0; };
}

// Gives 1 or 0, which suits a flag rule: level 2 against target 3 reads 0, level 3 reads 1. A
// mission that is not found reads 0.
std::function<int()> LevelReaches(std::function<int()> level, int city, int mission) {
  return [level = std::move(level), city, mission] {
    const auto* m = NewMissionManager::Find(city, mission - 1);
    return m && level() >= m->targetProgress ? 1 : 0;
  };
}

std::optional<int> ApplianceRows(int city) {
  const auto* list = Appliances(city);
  return list ? std::optional<int>(static_cast<int>(list->size())) : std::nullopt;
}

// The test for a level above 0 keeps out a row whose top level is 0, which RowsAtTop would count.
int ExteriorsAtTop(int city) {
  int n = 0;
  if (const auto* items = Exterior(city))
    for (const InteriorUpgrade& r : *items) n += r.upgradeLevel > 0 && r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

std::function<int()> ThreeStarLevels(int city, int mission) {
  return [city, mission] {
    const auto* m = NewMissionManager::Find(city, mission - 1);  // by index, from 0
    if (!m) return 0;
    const int levels = Global::totalLevelsPerCity[static_cast<std::size_t>(city)];
    const int first = city * levels;
    int n = 0;
    // Capped at the street's level count so that a large target does not run into the next
    // street's stars. With 40 levels, street 2 starts at 80, and a target of 5 looks at 80 to 84.
    for (int i = 0; i < std::min(m->targetProgress, levels); ++i) {
      const auto at = static_cast<std::size_t>(first + i);
      n += at < Global::starsAchievedPerLevel.size() && Global::starsAchievedPerLevel[at] > 2 ? 1 : 0;
    }
    return n;
  };
}

}  // namespace kalvette::mission_rows
