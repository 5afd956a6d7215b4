#include "missions/mission_rows.h"

#include "missions/new_mission_manager.h"

namespace kalvette::mission_rows {

namespace {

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

std::optional<int> ExteriorItems(int city) {
  const auto* items = Exterior(city);
  return items ? std::optional<int>(static_cast<int>(items->size())) : std::nullopt;
}

std::function<int()> Holds(const bool& flag) {
  return [&flag] { return flag ? 1 : 0; };
}

std::function<int()> LevelReaches(std::function<int()> level, int city, int mission) {
  return [level = std::move(level), city, mission] {
    const auto* m = NewMissionManager::Find(city, mission - 1);
    return m && level() >= m->targetProgress ? 1 : 0;
  };
}

}  // namespace kalvette::mission_rows
