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
      {8, counted, [] { return rows::RowsUpgraded(rows::Appliances(kCity)); },
       [] { return rows::ApplianceRows(kCity); }, true},
      {9, strict, [] { return rows::RowsUpgraded(rows::Exterior(kCity)); }, {}},
      {10, strict, ApplianceLevel(kChipsMaker), {}},
      {11, strict, ApplianceLevel(kChipsBasket), {}},
      {12, open, Count(Global::NoOfGlucomoleAndChipsServed), {}},
      {13, open, Count(Global::NoOfSalsaAndChipsServed), {}},
      {14, open, Count(Global::NoOfBeansAndChipsServed), {}},
      {15, strict, ApplianceLevel(kRiceMaker), {}},
      {16, strict, ApplianceLevel(kEmpanadaOven), {}},
      {18, counted, [] { return rows::RowsAtTop(rows::Appliances(kCity)); }, [] { return rows::ApplianceRows(kCity); },
       true},
      {19, strict, [] { return rows::ExteriorsAtTop(kCity); }, [] { return rows::ExteriorItems(kCity); }},
      {20, open, rows::ThreeStarLevels(kCity, 20), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* TacoStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
