// The space street's missions: what each one looks at. Rows of the upgrade
// tables are named by their place in the balance document (see
// SpaceStreetKitchenManager). The street judges only its own play: its
// table top, its dish list and its flags are apart from the Tex-Mex street's.
// TODO(missions): the shared city-keyed mission rows will take over the
// row helpers here.

#include <optional>

#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_records.h"
#include "kitchens/space/space_street.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = SpaceStreet::kCity;
using K = SpaceStreetKitchenManager;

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

template <typename Row>
int LevelAt(const std::vector<Row>* rows, int row) {
  return rows && row < static_cast<int>(rows->size()) ? (*rows)[static_cast<std::size_t>(row)].upgradeLevel : 0;
}
std::function<int()> ApplianceLevel(int row) {
  return [row] { return LevelAt(Appliances(), row); };
}
std::function<int()> ProductLevel(int row) {
  return [row] { return LevelAt(Products(), row); };
}

template <typename Row>
int RowsUpgraded(const std::vector<Row>* rows) {
  int n = 0;
  if (rows)
    for (const Row& r : *rows) n += r.upgradeLevel > 0 ? 1 : 0;
  return n;
}

int TipSteps() {
  int n = 0;
  if (const auto* items = Exterior())
    for (const InteriorUpgrade& item : *items)
      if (item.upgradeLevel > 0)
        for (int tip : item.tipValue) n += tip > 0 ? 1 : 0;
  return n;
}

std::optional<int> ExteriorItems() {
  const auto* items = Exterior();
  return items ? std::optional<int>(static_cast<int>(items->size())) : std::nullopt;
}

template <typename Kind>
std::function<int()> Count(const Stored<Kind>& counter) {
  return [&counter] { return counter.Get(); };
}
std::function<int()> Holds(const bool& flag) {
  return [&flag] { return flag ? 1 : 0; };
}

std::function<int()> LevelReaches(std::function<int()> level, int mission) {
  return [level = std::move(level), mission] {
    const auto* m = NewMissionManager::Find(kStreet, mission - 1);
    return m && level() >= m->targetProgress ? 1 : 0;
  };
}

// The crab and the burrito each upgraded once: one of them shows as half way.
int CrabAndBurritoUpgraded() {
  return (LevelAt(Ingredients(), K::grilledSpaceCrabRow) > 0 ? 1 : 0) +
         (LevelAt(Ingredients(), K::astroBurritoRow) > 0 ? 1 : 0);
}

StreetMissions Build() {
  const GoalRule counted = Strict(CountedRule());
  const GoalRule flag = Strict(FlagRule());
  StreetMissions table;
  table.cases = {
      {1, flag, Holds(Global::isCollectTipFromEveryCustomerInSpaceStreet), {}},
      {2, counted, ApplianceLevel(K::zingMachines), {}},
      {3, counted, ApplianceLevel(K::starSteakPans), {}},
      {4, flag, LevelReaches(ApplianceLevel(K::plateCounter), 4), {}},
      // 5, 8, 12 and 15 are serving rushes, checked when their windows close.
      {6, counted, ApplianceLevel(K::grilledSpaceCrabPans), {}},
      // Completes when the level ended with food still in the kitchen.
      {7, flag, Holds(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet), {}},
      {9, Strict(AtLeast(2)), CrabAndBurritoUpgraded, {}},
      {10, flag, Holds(Global::isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet), {}},
      {11, counted, ProductLevel(K::neutronZingRow), {}},
      {13, flag, Holds(Global::isFillTheTabletopWithDifferentDishesInSpaceStreet), {}},
      {14, counted, ApplianceLevel(K::plateLook), {}},
      {16, counted, Count(Global::NoOfCustomerServedInSpaceStreet), {}},
      {17, counted, [] { return RowsUpgraded(Ingredients()) + RowsUpgraded(Products()); }, {}},
      {18, counted, Count(Global::NoOfTessaractChurrosServed), {}},
      {19, counted, [] { return Global::SpaceDishesMade(); }, {}},
      {20, counted, TipSteps, {}},
      {21, counted, ApplianceLevel(K::kababPlates), {}},
      {22, counted, Count(Global::NoOfSpaceKababServed), {}},
      // Every decoration put up at least once.
      {23, counted, [] { return RowsUpgraded(Exterior()); }, ExteriorItems},
      {24, counted, Count(Global::NoOfMainDishesServedInSpaceStreet), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* SpaceStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
