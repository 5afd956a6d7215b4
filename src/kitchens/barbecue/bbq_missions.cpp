// The barbecue street's missions: what each one looks at. Upgrade rows are
// named by their place in the balance document (grill pans are appliance 0,
// the root beer taps appliance 4, the cowboy hat exterior item 11). The
// missions about whole levels (no sad customer) and the quick-serve bursts
// are completed elsewhere and have no row here. The appliance missions also
// let the lesson lead the player to the missions.

#include <functional>
#include <optional>
#include <vector>

#include "kitchens/barbecue/bbq_street.h"
#include "missions/mission_table.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = 6;
constexpr int kGrillPans = 0;
constexpr int kRootBeerTaps = 4;
constexpr int kCowboyHat = 11;

// A table the balance document left without rows for this street reads as empty.
template <typename PerCity, typename Rows>
const Rows* RowsOf(const std::vector<PerCity>& all, Rows PerCity::* list) {
  return kStreet < static_cast<int>(all.size()) ? &(all[kStreet].*list) : nullptr;
}

const std::vector<ApplianceUpgrade>* Appliances() {
  return RowsOf(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
}
const std::vector<IngredientUpgrade>* Ingredients() {
  return RowsOf(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
}
const std::vector<ProductUpgrade>* Products() {
  return RowsOf(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
}
const std::vector<InteriorUpgrade>* Exteriors() {
  return RowsOf(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade);
}

template <typename Row>
int LevelAt(const std::vector<Row>* rows, int row) {
  return rows && row < static_cast<int>(rows->size()) ? (*rows)[static_cast<std::size_t>(row)].upgradeLevel : 0;
}

// How many rows of a table pass a test.
template <typename Row, typename Test>
int CountRows(const std::vector<Row>* rows, Test test) {
  int n = 0;
  if (rows)
    for (const Row& r : *rows) n += test(r) ? 1 : 0;
  return n;
}

template <typename Row>
int Above(const std::vector<Row>* rows, int level) {
  return CountRows(rows, [level](const Row& r) { return r.upgradeLevel > level; });
}

template <typename Row>
int AtTop(const std::vector<Row>* rows) {
  return CountRows(rows, [](const Row& r) { return r.upgradeLevel >= r.maxUpgradeLevel; });
}

// An exterior item not yet set up does not count as at its top.
int ExteriorsAtTop() {
  return CountRows(Exteriors(),
                   [](const InteriorUpgrade& r) { return r.upgradeLevel > 0 && r.upgradeLevel >= r.maxUpgradeLevel; });
}

// The appliance missions ask for every appliance the street has.
std::optional<int> ApplianceRows() {
  const auto* rows = Appliances();
  return rows ? std::optional<int>(static_cast<int>(rows->size())) : std::nullopt;
}

int ChopsServed() { return Global::NoOfBBQPorkChopServed.Get(); }

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule strict = Strict(CountedRule());
  StreetMissions table;
  table.cases = {
      // 1 is a whole level with no sad customer, checked at the level's result.
      {2, Strict(FlagRule()), [] { return Global::isCollectTipFromEveryCustomerInBBQ ? 1 : 0; }, {}},
      {3, strict, ChopsServed, {}},
      {4, counted, [] { return LevelAt(Appliances(), kGrillPans); }, {}},
      {5, counted, [] { return Above(Appliances(), 0); }, ApplianceRows, true},
      {6, Open(counted), [] { return Above(Ingredients(), 0) + Above(Products(), 0); }, {}},
      // 7, 12, 17 and 18 are quick-serve bursts, checked when their windows close.
      {8, strict, [] { return Above(Exteriors(), 0); }, {}},
      {9, strict, ChopsServed, {}},
      {10, strict, [] { return LevelAt(Exteriors(), kCowboyHat); }, {}},
      {11, counted, [] { return LevelAt(Appliances(), kRootBeerTaps); }, {}},
      {13, strict, [] { return Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ.Get(); }, {}},
      {14, strict, ChopsServed, {}},
      {15, counted, [] { return Above(Appliances(), 1); }, ApplianceRows, true},
      {16, strict, [] { return Above(Exteriors(), 1); }, {}},
      {19, counted, [] { return AtTop(Appliances()); }, ApplianceRows, true},
      {20, strict, ExteriorsAtTop, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* BbqStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
