// The fish-and-chips street's missions: what each one looks at. Upgrade rows
// are named by their place in the balance document; the exterior items by
// the names the missions look for. The five-second cod run (mission 12) is
// checked when its window closes and has no row here; missions past 20 are
// completed by nothing.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "kitchens/fishandchips/fishandchips_street.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = 11;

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
const std::vector<InteriorUpgrade>* Exteriors() {
  return RowsOf(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade);
}

template <typename Row>
const Row* RowAt(const std::vector<Row>* rows, int row) {
  return rows && row >= 0 && row < static_cast<int>(rows->size()) ? &(*rows)[static_cast<std::size_t>(row)] : nullptr;
}
template <typename Row>
int LevelAt(const std::vector<Row>* rows, int row) {
  const Row* r = RowAt(rows, row);
  return r ? r->upgradeLevel : 0;
}
template <typename Row>
bool AtTop(const Row& r) {
  return r.upgradeLevel >= r.maxUpgradeLevel;
}

// How many of the given rows pass a test.
template <typename Row, typename Test>
int CountOf(const std::vector<Row>* rows, std::initializer_list<int> which, Test test) {
  int n = 0;
  for (int row : which) {
    const Row* r = RowAt(rows, row);
    n += r && test(*r) ? 1 : 0;
  }
  return n;
}
template <typename Row, typename Test>
int CountAll(const std::vector<Row>* rows, Test test) {
  return rows ? static_cast<int>(std::ranges::count_if(*rows, test)) : 0;
}

// The appliance row's top level, which the mission takes as its target.
std::function<std::optional<int>()> TopOf(int row) {
  return [row]() -> std::optional<int> {
    const ApplianceUpgrade* r = RowAt(Appliances(), row);
    return r ? std::optional<int>(r->maxUpgradeLevel) : std::nullopt;
  };
}

int Target(int mission) {
  const NewMissionManager::MissionUI* m = NewMissionManager::Find(kStreet, mission - 1);
  return m ? m->targetProgress : 0;
}

// Whether some exterior item of these names has reached a level; `above`
// asks for more than the level.
int SomeItemAt(std::initializer_list<std::string_view> names, int level, bool above) {
  const auto* items = Exteriors();
  if (!items) return 0;
  return std::ranges::any_of(*items,
                             [&](const InteriorUpgrade& item) {
                               const bool named = std::ranges::find(names, item.name) != names.end();
                               return named && (above ? item.upgradeLevel > level : item.upgradeLevel >= level);
                             })
             ? 1
             : 0;
}

int Cod() { return Global::NoOfCodServed.Get(); }

StreetMissions Build() {
  const GoalRule strict = Strict(CountedRule());
  // A count that the rule compares with its target itself: its progress follows the count.
  const GoalRule counter = Open(CountedRule());
  const GoalRule reach = ReachOnly(CountedRule());
  const GoalRule flag = Strict(FlagRule());
  // Follows the count without completing at the document's target.
  const GoalRule follow = AtLeast(std::numeric_limits<int>::max(), strict);
  GoalRule pastFive = CountedRule();
  pastFive.guard = GoalGuard::kAboveLimit;
  pastFive.limit = 5;

  StreetMissions table;
  table.cases = {
      {1, reach, [] { return LevelAt(Appliances(), 3); }, {}},
      {2, reach, [] { return LevelAt(Appliances(), 2); }, {}},
      {3, counter, Cod, {}},
      {4, reach, [] { return LevelAt(Appliances(), 4); }, {}},
      {5,
       flag,
       [] {
         return SomeItemAt({"speakers", "jetSki", "cutOutBoard", "signBoard", "lifeguardTower"}, Target(5), false);
       },
       {}},
      {6, strict, [] { return CountOf(Ingredients(), {0, 3}, [](const auto& r) { return r.upgradeLevel > 0; }); }, {}},
      {7, flag, [] { return SomeItemAt({"beachLounge", "menuBoard", "boat", "beachHouse"}, Target(7), true); }, {}},
      {8, counter, Cod, {}},
      {9, strict, [] { return LevelAt(Appliances(), 0); }, TopOf(0)},
      // The trays' row at its top completes it; below, the progress shows the row's level.
      {10,
       ReachOnly(FlagRule()),
       [] {
         const ApplianceUpgrade* r = RowAt(Appliances(), 2);
         return r && AtTop(*r) ? 1 : 0;
       },
       {}},
      {10, follow, [] { return LevelAt(Appliances(), 2); }, {}},
      {11, counter, [] { return Global::NoOfCrumpetServed.Get(); }, {}},
      {13, flag, [] { return SomeItemAt({"sandCastle"}, Target(13), false); }, {}},
      {14, strict, [] { return CountOf(Ingredients(), {0, 3}, [](const auto& r) { return AtTop(r); }); }, {}},
      {15, strict, [] { return LevelAt(Appliances(), 7); }, TopOf(7)},
      {16, counter, Cod, {}},
      {17, strict, [] { return LevelAt(Appliances(), 3); }, TopOf(3)},
      {18, counter, [] { return Global::NoOfCherryTartServed.Get(); }, {}},
      {19,
       pastFive,
       [] { return CountAll(Appliances(), [](const ApplianceUpgrade& r) { return AtTop(r); }); },
       {},
       true},
      {20, strict,
       [] { return CountAll(Exteriors(), [](const InteriorUpgrade& r) { return r.upgradeLevel >= 1 && AtTop(r); }); },
       [] {
         const auto* items = Exteriors();
         return items ? std::optional<int>(static_cast<int>(items->size())) : std::nullopt;
       }},
  };
  return table;
}

}  // namespace

const StreetMissions* FishAndChipsStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
