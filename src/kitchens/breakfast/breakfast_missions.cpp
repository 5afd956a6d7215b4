// The breakfast street's missions: what each one looks at. Rows of the
// upgrade tables are named by their place in the balance document (see
// BreakfastKitchenManager). The rushes, the sad-customer, serve-all and
// egg-pan missions are judged elsewhere (breakfast_bursts.cpp,
// breakfast_level_checks.cpp); the last mission has nothing that completes it.

#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = 7;
using K = BreakfastKitchenManager;

using namespace mission_rows;

int ExteriorLevels() {
  int sum = 0;
  if (const auto* items = Exterior(kStreet))
    for (const InteriorUpgrade& item : *items) sum += item.upgradeLevel;
  return sum;
}

// The awning, the coffee cup, the planter or the bicycle put up.
int FrontPutUp() {
  for (int item : {0, 5, 10, 8})
    if (LevelAt(Exterior(kStreet), item) > 0) return 1;
  return 0;
}

// The women served one after another this level, against the mission's own target.
int WomenInARow() {
  const auto* m = NewMissionManager::Find(kStreet, 0);
  return m && Global::noOfWomenServedInALevelBreakFast >= m->targetProgress ? 1 : 0;
}

StreetMissions Build() {
  const GoalRule counted = Strict(CountedRule());
  const GoalRule flag = Strict(FlagRule());
  // An appliance bought up once completes; the progress shows its level.
  const GoalRule once = AtLeast(1);
  StreetMissions table;
  table.cases = {
      {1, flag, WomenInARow, {}},
      {4, once, ApplianceLevel(kStreet, K::eggPans), {}},
      {5, once, ApplianceLevel(kStreet, K::plateCounter), {}},
      {6, once, ApplianceLevel(kStreet, K::juicePress), {}},
      {8, once, ApplianceLevel(kStreet, K::baconPans), {}},
      // A sausage picked up from the hot plate five seconds after it was laid.
      {12, flag, [] { return Global::sausageKeepOnTableTimeInSec == 5 ? 1 : 0; }, {}},
      {13, once, ApplianceLevel(kStreet, K::sausagePans), {}},
      {15, once, ApplianceLevel(kStreet, K::plateLook), {}},
      {16, flag, Holds(Global::isFillTheTabletopWithDifferentDishesInBreakfastCity), {}},
      {17, counted, [] { return RowsUpgraded(Ingredients(kStreet)) + RowsUpgraded(Products(kStreet)); }, {}},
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
