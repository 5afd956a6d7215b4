// The tapas street's missions: what each one looks at. Upgrade rows are
// named by their place in the balance document (see tapas_rows.h). The
// quick-serve bursts (four bechamel croquettes in five seconds, four
// customers in eight) are completed when their windows close and have no row
// here; the last missions of the list have no condition at all.

#include <optional>
#include <vector>

#include "kitchens/tapas/tapas_rows.h"
#include "kitchens/tapas/tapas_street.h"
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

using namespace tapas;
namespace rows = mission_rows;
using rows::Count;
using rows::Holds;

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kCity, row); }
std::function<int()> IngredientLevel(int ingredient) { return rows::IngredientLevel(kCity, RowOf(ingredient)); }

// The olives' top level stands in for the document's target.
std::optional<int> OlivesTop() {
  const auto* list = rows::Ingredients(kCity);
  const auto at = static_cast<std::size_t>(RowOf(kMarinatedOlive));
  return list && at < list->size() ? std::optional<int>((*list)[at].maxUpgradeLevel) : std::nullopt;
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule strict = Strict(CountedRule());
  const GoalRule open = Open(CountedRule());
  const auto noLoss = Count(Global::noOfLevelsClearedWithoutLosingCustomerTapas);
  StreetMissions table;
  table.cases = {
      {1, ReachOnly(counted), ApplianceLevel(kCalamariPans), {}},
      {2, ReachOnly(counted), ApplianceLevel(kCucumberDispenser), {}},
      {3, ReachOnly(counted), IngredientLevel(kMarinatedOlive), {}},
      {4, open, Count(Global::NoOfCucumberFrescaServed), {}},
      {5, strict, noLoss, {}},
      {6, counted, [] { return rows::RowsUpgraded(rows::Appliances(kCity)); },
       [] { return rows::ApplianceRows(kCity); }, true},
      {7, strict, IngredientLevel(kPatatasBravas), {}},
      {8, strict, noLoss, {}},
      {9, strict, ApplianceLevel(kPineappleDispenser), {}},
      {10, Strict(FlagRule()), Holds(Global::isCollectTipFromEveryCustomerInTapas), {}},
      {11, strict, ApplianceLevel(kTamarindDispenser), {}},
      // 12 and 13 are quick-serve bursts, checked when their windows close.
      {14, strict, IngredientLevel(kMarinatedOlive), OlivesTop},
      {15, strict, IngredientLevel(kLemonSlice), {}},
      {16, strict, IngredientLevel(kChilliAioli), {}},
      {17, open, rows::ThreeStarLevels(kCity, 17), {}},
      {18, strict, [] { return rows::ExteriorsAtTop(kCity); }, [] { return rows::ExteriorItems(kCity); }},
      {19, counted, [] { return rows::RowsAtTop(rows::Appliances(kCity)); }, [] { return rows::ApplianceRows(kCity); },
       true},
      {20, open, rows::ThreeStarLevels(kCity, 20), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* TapasStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
