// The Tex-Mex street's missions: what each one looks at. Rows of the upgrade
// tables are named by their place in the balance document (see
// MaxiconKitchenManager). No completion here brings up the lesson hint, and
// a mission's progress is written only while it is below its target.

#include <algorithm>
#include <optional>

#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_records.h"
#include "kitchens/texmex/texmex_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = 2;
using K = MaxiconKitchenManager;

namespace rows = mission_rows;
using rows::Count;
using rows::Holds;
using rows::LevelAt;
using rows::RowsUpgraded;

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kStreet, row); }
std::function<int()> ProductLevel(int row) { return rows::ProductLevel(kStreet, row); }
std::function<int()> LevelReaches(std::function<int()> level, int mission) {
  return rows::LevelReaches(std::move(level), kStreet, mission);
}

StreetMissions Build() {
  const GoalRule counted = Strict(CountedRule());
  const GoalRule flag = Strict(FlagRule());
  const auto fillings = [] {
    return std::min(LevelAt(rows::Ingredients(kStreet), K::quesadillaRow),
                    LevelAt(rows::Ingredients(kStreet), K::chickenSteakRow));
  };
  StreetMissions table;
  table.cases = {
      {1, flag, Holds(Global::isCollectTipFromEveryCustomerInMexican), {}},
      {2, counted, ApplianceLevel(K::smoothieBlenders), {}},
      {3, counted, ApplianceLevel(K::quesadillaPans), {}},
      {4, flag, LevelReaches(ApplianceLevel(K::plateCounter), 4), {}},
      // 5, 8, 12 and 15 are serving rushes, checked when their windows close.
      {6, counted, ApplianceLevel(K::chickenSteakPans), {}},
      // Completes when the level ended with food still in the kitchen.
      {7, flag, Holds(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel), {}},
      {9, flag, LevelReaches(fillings, 9), {}},
      {10, flag, Holds(Global::isCollectMoneyOf4PeopleFromLeftToRight), {}},
      {11, counted, ProductLevel(K::smoothieRow), {}},
      {13, flag, Holds(Global::isFillTheTabletopWithDifferentDishes), {}},
      {14, counted, ApplianceLevel(K::plateLook), {}},
      {16, counted, Count(Global::NoOfCustomersServedInTexMex), {}},
      {17,
       counted,
       [] { return RowsUpgraded(rows::Ingredients(kStreet)) + RowsUpgraded(rows::Products(kStreet)); },
       {}},
      {18, counted, Count(Global::NoOfChurrosServed), {}},
      {19, counted, [] { return Global::TexMexDishesMade(); }, {}},
      {20, counted, [] { return rows::TipSteps(kStreet); }, {}},
      {21, counted, ApplianceLevel(K::cornPlates), {}},
      {22, counted, Count(Global::NoOfCornDishesServed), {}},
      // Every decoration put up at least once.
      {23, counted, [] { return RowsUpgraded(rows::Exterior(kStreet)); }, [] { return rows::ExteriorItems(kStreet); }},
      {24, counted, Count(Global::NoOfMainDishesServedInTexMex), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* TexMexStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
