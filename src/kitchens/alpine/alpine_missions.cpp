// The Alpine street's missions: what each one looks at. Upgrade rows are
// named by their place in the balance document (see alpine_rows.h). The
// perfect-run mission is checked at a level's result and the two rushes
// (potato skins, customers) when their windows close, so they have no row
// here; the missions past the list have no condition at all.

#include <climits>
#include <optional>
#include <vector>

#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

using namespace alpine;
namespace rows = mission_rows;
using rows::Count;
using rows::Holds;

// The big decorations: the wood pile, the sled, the alphorn and the skis.
constexpr int kBigDecorations[] = {2, 7, 10, 11};

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kCity, row); }

std::optional<int> MaxOfAppliance(int row) {
  const auto* list = rows::Appliances(kCity);
  if (!list || row >= static_cast<int>(list->size())) return std::nullopt;
  return (*list)[static_cast<std::size_t>(row)].maxUpgradeLevel;
}

int ExteriorsUpgraded() { return rows::RowsUpgraded(rows::Exterior(kCity)); }

int BigDecorationsAtTop() {
  const auto* items = rows::Exterior(kCity);
  int n = 0;
  if (!items) return 0;
  for (int i : kBigDecorations) {
    if (i >= static_cast<int>(items->size())) continue;
    const InteriorUpgrade& r = (*items)[static_cast<std::size_t>(i)];
    n += r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  }
  return n;
}

int KitchenRowsAtTop() {
  return rows::RowsAtTop(rows::Appliances(kCity)) + rows::RowsAtTop(rows::Ingredients(kCity)) +
         rows::RowsAtTop(rows::Products(kCity));
}

template <typename Rows>
int SizeOf(const Rows* list) {
  return list ? static_cast<int>(list->size()) : 0;
}

// Every appliance, ingredient and product row at its top, however many rows the street has.
int WholeKitchenAtTop() {
  const int rowCount =
      SizeOf(rows::Appliances(kCity)) + SizeOf(rows::Ingredients(kCity)) + SizeOf(rows::Products(kCity));
  return rowCount > 0 && KitchenRowsAtTop() >= rowCount ? 1 : 0;
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule strict = Strict(CountedRule());
  const GoalRule reach = ReachOnly(CountedRule());
  StreetMissions table;
  table.cases = {
      {1, strict, Count(Global::NoOfPotSServed), {}},
      {2, reach, ApplianceLevel(kBratwurstPans), {}},
      {3, reach, ApplianceLevel(kPotatoOven), {}},
      {4, reach, ApplianceLevel(kSlabs), {}},
      {5, reach, ApplianceLevel(kRostiPans), {}},
      {6, counted, ExteriorsUpgraded, [] { return rows::ExteriorItems(kCity); }},
      {8, strict, BigDecorationsAtTop, {}},
      {9, Open(FlagRule()), Holds(Global::isCollectTipFromEveryCustomerInAlpine), {}},
      {10, strict, ApplianceLevel(kPotatoOven), [] { return MaxOfAppliance(kPotatoOven); }},
      {12, strict, ApplianceLevel(kBratwurstPans), [] { return MaxOfAppliance(kBratwurstPans); }},
      {13, strict, ApplianceLevel(kRostiPans), [] { return MaxOfAppliance(kRostiPans); }},
      {14, strict, rows::ThreeStarLevels(kCity, 14), {}},
      {15, strict, Count(Global::NoOfBlackForestCakeServed), {}},
      {17, strict, [] { return rows::ExteriorsAtTop(kCity); }, [] { return rows::ExteriorItems(kCity); }},
      // Done once the whole kitchen is at its top; the progress counts the rows there against the document's target.
      {18, ReachOnly(FlagRule()), WholeKitchenAtTop, {}},
      {18, AtLeast(INT_MAX, strict), KitchenRowsAtTop, {}},
      {19, strict, rows::ThreeStarLevels(kCity, 19), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* AlpineStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
