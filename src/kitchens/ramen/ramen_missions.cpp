// The ramen street's missions: what each one looks at. Upgrade rows are
// named by their place in the balance document (see ramen_rows.h). The
// quick-serve bursts (four customers in eight seconds, three kombucha teas
// in six) are completed when their windows close and have no row here; the
// last missions of the list have no condition at all.

#include <optional>
#include <vector>

#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_street.h"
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

using namespace ramen;
namespace rows = mission_rows;
using rows::Count;
using rows::Holds;

constexpr int kBoiledEggRow = RowOf(kBoiledEgg);
constexpr int kExteriorItem2 = 2;

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kCity, row); }

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule strict = Strict(CountedRule());
  const GoalRule open = Open(CountedRule());
  StreetMissions table;
  table.cases = {
      {1, ReachOnly(counted), ApplianceLevel(kNoodlePans), {}},
      {2, Strict(FlagRule()), Holds(Global::isCollectTipFromEveryCustomerInRamenStreet), {}},
      {3, counted, ApplianceLevel(kNoodlePans), {}},
      {4, ReachOnly(counted), ApplianceLevel(kKombuchaTaps), {}},
      {5, open, Count(Global::NoOfKobuchaTeaServed), {}},
      {6, strict, ApplianceLevel(kKombuchaTaps), {}},
      {7, strict, ApplianceLevel(kBrothPot), {}},
      {8, open, Count(Global::NoOfRamenServed), {}},
      {9, counted, [] { return rows::LevelAt(rows::Exterior(kCity), kExteriorItem2); }, {}},
      {10, strict, rows::IngredientLevel(kCity, kBoiledEggRow), {}},
      // 11 and 13 are quick-serve bursts, checked when their windows close.
      {12, counted, ApplianceLevel(kGyozaOven), {}},
      {14, strict, Count(Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet), {}},
      {15, counted, [] { return rows::RowsUpgraded(rows::Appliances(kCity)); },
       [] { return rows::ApplianceRows(kCity); }, true},
      {16, strict, [] { return rows::RowsUpgraded(rows::Exterior(kCity)); }, {}},
      {17, open, rows::ThreeStarLevels(kCity, 17), {}},
      {18, strict, [] { return rows::ExteriorsAtTop(kCity); }, [] { return rows::ExteriorItems(kCity); }},
      {19, counted, [] { return rows::RowsAtTop(rows::Appliances(kCity)); }, [] { return rows::ApplianceRows(kCity); },
       true},
      {20, open, rows::ThreeStarLevels(kCity, 20), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* RamenStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
