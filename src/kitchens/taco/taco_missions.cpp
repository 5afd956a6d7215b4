// The taco street's missions: what each one looks at. Upgrade rows are
// named by their place in the balance document (see taco_rows.h). The
// quick-serve bursts (three guacamole dishes in five seconds, four customers
// in seven) are completed when their windows close and have no row here;
// the last missions of the list have no condition at all.

#include <optional>
#include <vector>

#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

using namespace taco;
namespace rows = mission_rows;
using rows::Count;
using rows::Holds;

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kCity, row); }

std::optional<int> ApplianceRows() {
  const auto* list = rows::Appliances(kCity);
  return list ? std::optional<int>(static_cast<int>(list->size())) : std::nullopt;
}

int ExteriorsAtTop() {
  int n = 0;
  if (const auto* items = rows::Exterior(kCity))
    for (const InteriorUpgrade& r : *items) n += r.upgradeLevel > 0 && r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

// Of the street's first levels, as many as the mission's target, those won
// with three stars; a star beyond them counts for nothing.
std::function<int()> ThreeStarLevels(int mission) {
  return [mission] {
    const auto* m = NewMissionManager::Find(kCity, mission - 1);  // by index, from 0
    if (!m) return 0;
    const int levels = Global::totalLevelsPerCity[kCity];
    const int first = kCity * levels;
    int n = 0;
    for (int i = 0; i < std::min(m->targetProgress, levels); ++i) {
      const auto at = static_cast<std::size_t>(first + i);
      n += at < Global::starsAchievedPerLevel.size() && Global::starsAchievedPerLevel[at] > 2 ? 1 : 0;
    }
    return n;
  };
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule strict = Strict(CountedRule());
  const GoalRule open = Open(CountedRule());
  StreetMissions table;
  table.cases = {
      {1, strict, ApplianceLevel(kHardShellMakers), {}},
      {2, open, Count(Global::NoOfHardShellserved), {}},
      {3, strict, ApplianceLevel(kBowlMakers), {}},
      {4, open, Count(Global::NoOfBowlTacoserved), {}},
      {5, strict, Count(Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet), {}},
      {6, Strict(FlagRule()), Holds(Global::isCollectTipFromEveryCustomerInTacoStreet), {}},
      // 7 and 17 are quick-serve bursts, checked when their windows close.
      {8, counted, [] { return rows::RowsUpgraded(rows::Appliances(kCity)); }, ApplianceRows, true},
      {9, strict, [] { return rows::RowsUpgraded(rows::Exterior(kCity)); }, {}},
      {10, strict, ApplianceLevel(kChipsMaker), {}},
      {11, strict, ApplianceLevel(kChipsBasket), {}},
      {12, open, Count(Global::NoOfGlucomoleAndChipsServed), {}},
      {13, open, Count(Global::NoOfSalsaAndChipsServed), {}},
      {14, open, Count(Global::NoOfBeansAndChipsServed), {}},
      {15, strict, ApplianceLevel(kRiceMaker), {}},
      {16, strict, ApplianceLevel(kEmpanadaOven), {}},
      {18, counted, [] { return rows::RowsAtTop(rows::Appliances(kCity)); }, ApplianceRows, true},
      {19, strict, ExteriorsAtTop, [] { return rows::ExteriorItems(kCity); }},
      {20, open, ThreeStarLevels(20), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* TacoStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
