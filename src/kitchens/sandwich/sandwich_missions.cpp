// The sandwich street's missions: what each one looks at. Upgrade rows are
// named by their place in the balance document (see sandwich_rows.h). The
// grill that stood empty and the level with no sad customer are checked with
// the level's result; the two three-second rushes when their windows close.

#include <optional>
#include <vector>

#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

using namespace sandwich;
namespace rows = mission_rows;
using rows::Count;
using rows::Holds;

constexpr int kBenchItem = 2, kSignItem = 3, kNewspaperStandItem = 9;

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kCity, row); }
std::function<int()> ExteriorLevel(int item) {
  return [item] { return rows::LevelAt(rows::Exterior(kCity), item); };
}

// Every appliance row above the level; rows are looked at in order and a
// street without any meets it at once.
std::function<int()> EveryApplianceAbove(int level) {
  return [level] {
    const auto* list = rows::Appliances(kCity);
    if (!list) return 1;
    for (const ApplianceUpgrade& r : *list)
      if (r.upgradeLevel <= level) return 0;
    return 1;
  };
}

int ExteriorLevels() {
  int sum = 0;
  if (const auto* items = rows::Exterior(kCity))
    for (const InteriorUpgrade& r : *items) sum += r.upgradeLevel;
  return sum;
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule strict = Strict(CountedRule());
  StreetMissions table;
  table.cases = {
      {1, counted, ApplianceLevel(kPlates), {}},
      // 2 is the grill never left empty, checked at the level's end.
      {3, counted, Count(Global::NoOfMainDishesServedInSandwichStreet), {}},
      {4, counted, ApplianceLevel(kGrills), {}},
      {5, counted, [] { return Global::noOfKidServedInSandwichStreetALevel; }, {}},
      {6, FlagRule(), EveryApplianceAbove(0), {}},
      {7, counted, ExteriorLevel(kBenchItem), {}},
      // The sign raised as far as the bench would be also meets it.
      {7, FlagRule(), rows::LevelReaches(ExteriorLevel(kSignItem), kCity, 7), {}},
      {8, FlagRule(), Holds(Global::isSandwichMadewithAllIngredients), {}},
      {9, counted, rows::IngredientLevel(kCity, RowOf(kOnion)), {}},
      {10, counted, Count(Global::NoOfSandwichWithCheesServedInSandwichStreet), {}},
      // 11 is a level with no sad customer, checked with the level's result.
      {12, FlagRule(), Holds(Global::is4CoinsPickedInASec), {}},
      {13, strict, Count(Global::noOfCookiesServed), {}},
      {14, FlagRule(), EveryApplianceAbove(1), {}},
      {15, counted, Count(Global::totalNoOfDrinksServedInSandwichStreet), {}},
      {16, Strict(FlagRule()), Holds(Global::isdifferentDishesOnTableTop), {}},
      {17, counted, ExteriorLevel(kNewspaperStandItem), {}},
      // 18 and 19 are the three-second rushes.
      {20, Open(counted), ExteriorLevels, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* SandwichStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
