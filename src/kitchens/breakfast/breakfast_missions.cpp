// The breakfast street's missions: what each one looks at. Rows of the
// upgrade tables are named by their place in the balance document (see
// BreakfastKitchenManager). The rushes, the sad-customer, serve-all and
// egg-pan missions are judged elsewhere (breakfast_bursts.cpp,
// breakfast_level_checks.cpp); the last mission has nothing that completes it.

#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = 7;
using K = BreakfastKitchenManager;

template <typename Entry, typename Rows>
const Rows* EntryOf(const std::vector<Entry>& all, Rows Entry::* rows) {
  return kStreet < static_cast<int>(all.size()) ? &(all[kStreet].*rows) : nullptr;
}

const std::vector<ApplianceUpgrade>* Appliances() {
  return EntryOf(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
}
const std::vector<IngredientUpgrade>* Ingredients() {
  return EntryOf(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
}
const std::vector<ProductUpgrade>* Products() {
  return EntryOf(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
}
const std::vector<InteriorUpgrade>* Exterior() {
  return EntryOf(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade);
}

// A row the table lacks reads as not upgraded.
template <typename Row>
int LevelAt(const std::vector<Row>* rows, int row) {
  return rows && row >= 0 && row < static_cast<int>(rows->size()) ? (*rows)[static_cast<std::size_t>(row)].upgradeLevel
                                                                   : 0;
}
std::function<int()> ApplianceLevel(int row) {
  return [row] { return LevelAt(Appliances(), row); };
}

template <typename Row>
int RowsUpgraded(const std::vector<Row>* rows) {
  int n = 0;
  if (rows)
    for (const Row& r : *rows) n += r.upgradeLevel > 0 ? 1 : 0;
  return n;
}

int ExteriorLevels() {
  int sum = 0;
  if (const auto* items = Exterior())
    for (const InteriorUpgrade& item : *items) sum += item.upgradeLevel;
  return sum;
}

// The awning, the coffee cup, the planter or the bicycle put up.
int FrontPutUp() {
  for (int item : {0, 5, 10, 8})
    if (LevelAt(Exterior(), item) > 0) return 1;
  return 0;
}

// The women served one after another this level, against the mission's own target.
int WomenInARow() {
  const auto* m = NewMissionManager::Find(kStreet, 0);
  return m && Global::noOfWomenServedInALevelBreakFast >= m->targetProgress ? 1 : 0;
}

template <typename Kind>
std::function<int()> Count(const Stored<Kind>& counter) {
  return [&counter] { return counter.Get(); };
}
std::function<int()> Holds(const bool& flag) {
  return [&flag] { return flag ? 1 : 0; };
}

StreetMissions Build() {
  const GoalRule counted = Strict(CountedRule());
  const GoalRule flag = Strict(FlagRule());
  // An appliance bought up once completes; the progress shows its level.
  const GoalRule once = AtLeast(1);
  StreetMissions table;
  table.cases = {
      {1, flag, WomenInARow, {}},
      {4, once, ApplianceLevel(K::eggPans), {}},
      {5, once, ApplianceLevel(K::plateCounter), {}},
      {6, once, ApplianceLevel(K::juicePress), {}},
      {8, once, ApplianceLevel(K::baconPans), {}},
      // A sausage picked up from the hot plate five seconds after it was laid.
      {12, flag, [] { return Global::sausageKeepOnTableTimeInSec == 5 ? 1 : 0; }, {}},
      {13, once, ApplianceLevel(K::sausagePans), {}},
      {15, once, ApplianceLevel(K::plateLook), {}},
      {16, flag, Holds(Global::isFillTheTabletopWithDifferentDishesInBreakfastCity), {}},
      {17, counted, [] { return RowsUpgraded(Ingredients()) + RowsUpgraded(Products()); }, {}},
      {18, FlagRule(), FrontPutUp, {}},
      {20, counted, Count(Global::NoOfBreakfastPanCakeServed), {}},
      {21, counted, Count(Global::NoOfBreakfastIngredientsServed), {}},
      {22, counted, ExteriorLevels, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* BreakfastStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
