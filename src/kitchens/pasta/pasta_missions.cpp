// The pasta street's missions: what each one looks at. Rows of the upgrade
// tables are named by their place in the balance document (red plates 0, red
// pans 1, coffee machine 2, garlic bread oven 3, white plates 4, white pans
// 5; coffee is product 0 and garlic bread product 1). Every completion here
// lets the lesson lead the player to the missions.

#include <optional>

#include "kitchens/pasta/pasta_street.h"
#include "missions/mission_table.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = 0;

enum ApplianceRow { kRedPlates = 0, kRedPans = 1, kBreadOven = 3, kWhitePlates = 4, kWhitePans = 5 };
enum ProductRow { kCoffee = 0, kGarlicBread = 1 };

const std::vector<ApplianceUpgrade>* Appliances() {
  const auto& all = UpgradeManager::applianceUpgradePerCity;
  return kStreet < static_cast<int>(all.size()) ? &all[kStreet].applianceUpgrade : nullptr;
}

const std::vector<ProductUpgrade>* Products() {
  const auto& all = UpgradeManager::productUpgradePerCity;
  return kStreet < static_cast<int>(all.size()) ? &all[kStreet].productUpgrade : nullptr;
}

// A row the table lacks reads as not upgraded, with no top level of its own.
template <typename Row>
const Row* At(const std::vector<Row>* rows, int row) {
  return rows && row < static_cast<int>(rows->size()) ? &(*rows)[static_cast<std::size_t>(row)] : nullptr;
}

// A row's upgrade level, and its top level as a mission's own target.
template <typename Rows>
std::function<int()> LevelOf(Rows rows, int row) {
  return [rows, row] {
    const auto* r = At(rows(), row);
    return r ? r->upgradeLevel : 0;
  };
}
template <typename Rows>
std::function<std::optional<int>()> TopOf(Rows rows, int row) {
  return [rows, row]() -> std::optional<int> {
    const auto* r = At(rows(), row);
    return r ? std::optional<int>(r->maxUpgradeLevel) : std::nullopt;
  };
}
std::function<int()> ApplianceLevel(int row) { return LevelOf(Appliances, row); }
std::function<int()> ProductLevel(int row) { return LevelOf(Products, row); }
std::function<std::optional<int>()> ApplianceTop(int row) { return TopOf(Appliances, row); }
std::function<std::optional<int>()> ProductTop(int row) { return TopOf(Products, row); }

template <typename K>
std::function<int()> Count(const Stored<K>& counter) {
  return [&counter] { return counter.Get(); };
}

int AppliancesUpgraded() {
  int n = 0;
  if (const auto* rows = Appliances())
    for (const auto& r : *rows) n += r.upgradeLevel > 0 ? 1 : 0;
  return n;
}

std::optional<int> ApplianceRows() {
  const auto* rows = Appliances();
  return rows ? std::optional<int>(static_cast<int>(rows->size())) : std::nullopt;
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule flag = FlagRule();
  StreetMissions table;
  table.withHint = true;
  table.endsFirstLesson = true;
  table.freeCoinsMission = 2;  // the third: coins from the store's free section
  table.cases = {
      {1, counted, Count(Global::totalNoOfRedPastaServed), {}},
      {2, counted, Count(Global::totalNoOfWhitePastaServed), {}},
      {3, flag, [] { return Global::isEarnedFromStoreFreeSection.Get() ? 1 : 0; }, {}},
      {4, counted, ApplianceLevel(kRedPans), ApplianceTop(kRedPans)},
      {5, counted, ApplianceLevel(kWhitePans), ApplianceTop(kWhitePans)},
      {6, counted, ApplianceLevel(kRedPans), {}},
      {7, counted, ApplianceLevel(kWhitePans), {}},
      {8, counted, Count(Global::totalNoOfCoffeeServed), {}},
      {9, counted, ProductLevel(kCoffee), {}},
      {10, counted, ApplianceLevel(kBreadOven), ApplianceTop(kBreadOven)},
      {11, counted, ProductLevel(kGarlicBread), ProductTop(kGarlicBread)},
      // 12 and 13 are coffee bursts, checked when their windows close.
      // Either kind of plate reaching the target completes 14; while open it shows the white plates.
      {14, counted, ApplianceLevel(kRedPlates), {}},
      {14, counted, ApplianceLevel(kWhitePlates), {}},
      {15, counted, Count(Global::totalNumberOfRedPastaSauceBurnt), {}},
      {16, counted, AppliancesUpgraded, ApplianceRows},
      {17, counted, [] { return ApplianceLevel(kRedPlates)() + ApplianceLevel(kWhitePlates)(); }, {}},
      {18, flag, [] { return Global::isPastasInAllPlates ? 1 : 0; }, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* PastaStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
