// The space street's missions: what each one looks at. Rows of the upgrade
// tables are named by their place in the balance document (see
// SpaceStreetKitchenManager). The street judges only its own play: its
// table top, its dish list and its flags are apart from the Tex-Mex street's.

#include <optional>

#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_records.h"
#include "kitchens/space/space_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = SpaceStreet::kCity;
using K = SpaceStreetKitchenManager;
namespace rows = mission_rows;
using rows::Count;
using rows::Holds;
using rows::LevelAt;
using rows::RowsUpgraded;

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kStreet, row); }
std::function<int()> ProductLevel(int row) { return rows::ProductLevel(kStreet, row); }

// The crab and the burrito each upgraded once: one of them shows as half way.
int CrabAndBurritoUpgraded() {
  const auto* ingredients = rows::Ingredients(kStreet);
  return (LevelAt(ingredients, K::grilledSpaceCrabRow) > 0 ? 1 : 0) +
         (LevelAt(ingredients, K::astroBurritoRow) > 0 ? 1 : 0);
}

// The tip steps counted stop at the mission's own target.
int TipStepsUpToTarget() {
  const auto* m = NewMissionManager::Find(kStreet, 19);
  return rows::TipSteps(kStreet, m ? std::optional<int>(m->targetProgress) : std::nullopt);
}

StreetMissions Build() {
  const GoalRule counted = Strict(CountedRule());
  const GoalRule flag = Strict(FlagRule());
  StreetMissions table;
  table.cases = {
      {1, flag, Holds(Global::isCollectTipFromEveryCustomerInSpaceStreet), {}},
      {2, counted, ApplianceLevel(K::zingMachines), {}},
      {3, counted, ApplianceLevel(K::starSteakPans), {}},
      {4, flag, rows::LevelReaches(ApplianceLevel(K::plateCounter), kStreet, 4), {}},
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
      {17,
       counted,
       [] { return RowsUpgraded(rows::Ingredients(kStreet)) + RowsUpgraded(rows::Products(kStreet)); },
       {}},
      {18, counted, Count(Global::NoOfTessaractChurrosServed), {}},
      {19, counted, [] { return Global::SpaceDishesMade(); }, {}},
      {20, counted, TipStepsUpToTarget, {}},
      {21, counted, ApplianceLevel(K::kababPlates), {}},
      {22, counted, Count(Global::NoOfSpaceKababServed), {}},
      // Every decoration put up at least once.
      {23, counted, [] { return RowsUpgraded(rows::Exterior(kStreet)); }, [] { return rows::ExteriorItems(kStreet); }},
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
