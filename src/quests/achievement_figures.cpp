/*
 * Works out, on each call, figures that have to be gathered from several tables, and stores none
 * of them. FleetUpgraded repeats CityUpgraded over a range of streets, which in turn picks the
 * street's rows from each catalogue table and asks whether they stand at their top level. The
 * star, unlock and time figures read the global state directly.
 */
#include <algorithm>
#include <cmath>

#include "platform/world.h"
#include "quests/achievement_conditions.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/stored_session.h"

namespace kalvette::AchievementFigures {

namespace {

template <typename PerCity, typename Rows>
const Rows* RowsOf(const std::vector<PerCity>& table, Rows PerCity::* rows, int city) {
  // A street outside the table gives null, which AllAtTop takes as done, like an empty list.
  if (city < 0 || city >= static_cast<int>(table.size())) return nullptr;
  return &(table[static_cast<std::size_t>(city)].*rows);
}

template <typename Row>
bool AllAtTop(const std::vector<Row>* rows, bool (*counts)(const Row&) = nullptr) {
  if (!rows) return true;
  // Without a filter each row counts; a row the filter rejects passes whatever its level.
  return std::all_of(rows->begin(), rows->end(),
                     [counts](const Row& r) { return (counts && !counts(r)) || r.upgradeLevel == r.maxUpgradeLevel; });
}

// The products 8 to 10 are the street's extras, outside what "fully upgraded" asks.
bool CountedProduct(const ProductUpgrade& r) { return r.productID < 8 || r.productID > 10; }

}  // namespace

Upgraded CityUpgraded(int city) {
  using U = UpgradeManager;
  Upgraded u;
  u.ingredients = AllAtTop(RowsOf(U::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, city));
  u.products = AllAtTop(RowsOf(U::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, city), CountedProduct);
  u.appliances = AllAtTop(RowsOf(U::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, city));
  u.exterior = AllAtTop(RowsOf(U::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade, city));
  return u;
}

Fleet FleetUpgraded() {
  Fleet f;
  for (int city = 0; city < Global::totalCitiesImplemented; ++city) {
    const Upgraded u = CityUpgraded(city);
    // A bool adds 0 or 1. A street done in all but appliances raises three category counts and
    // leaves complete as it is.
    f.ingredients += u.ingredients;
    f.products += u.products;
    f.appliances += u.appliances;
    f.exterior += u.exterior;
    f.complete += u.All();
  }
  return f;
}

bool OwnsRichExteriorLevel() {
  const auto& table = UpgradeManager::exteriorUpgradePerCity;
  const int last = std::min(Global::totalCitiesImplemented, static_cast<int>(table.size()) - 1);
  for (int city = 0; city <= last; ++city) {
    for (const InteriorUpgrade& row : table[static_cast<std::size_t>(city)].interiorUpgrade) {
      for (int j = 0; j < static_cast<int>(row.xpRewarded.size()); ++j) {
        // Levels count from 0, and owning one includes those below it: with rewards 100, 300 and
        // 500, the last counts once upgradeLevel is 2.
        if (row.xpRewarded[static_cast<std::size_t>(j)] >= 500 && row.upgradeLevel >= j) return true;
      }
    }
  }
  return false;
}

int LevelsWithAStar() {
  int count = 0;
  for (int city = 0; city <= Global::totalCitiesImplemented; ++city) {
    const int levels = Global::totalLevelsPerCity[static_cast<std::size_t>(city)];
    // The streets' levels lie end to end: with 40 per street, street 2 covers 80 to 119. The
    // second bound keeps i inside the star table.
    for (int i = city * levels; i < (city + 1) * levels && i < Global::kLevelStars; ++i) {
      count += Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] > 0;
    }
  }
  return count;
}

int CitiesUnlocked(int from) {
  const auto& unlocked = Global::citiesUnlocked;
  return static_cast<int>(std::count(unlocked.begin() + from, unlocked.end(), true));
}

int PlayHours() {
  const double seconds = platform::Time::time() - Global::gameStartTime.Get();
  if (seconds <= 0) return 0;
  // 3599 seconds give 0, 3600 give 1, and 25 hours give 1 again because of the 24-hour wrap.
  return static_cast<int>(std::floor(seconds / 3600)) % 24;
}

bool HasAllStarList(int city) { return Global::levelAllStars.contains(city); }

int AllStarListSize(int city) {
  // find adds no entry, as operator[] would, so HasAllStarList still reports the street as unread.
  const auto it = Global::levelAllStars.find(city);
  return it == Global::levelAllStars.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace kalvette::AchievementFigures
