// The bakery street's missions: what each one looks at. Rows are named by
// their place in the balance document (the hot chocolate machine is
// appliance 4; the square base, round base and butter cream are ingredients
// 0, 1 and 2). The cake and cocoa rushes are checked when their windows close.

#include <climits>

#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr std::size_t kStreet = 3;
using namespace mission_rows;
using K = BakeryKitchenManager;

template <typename Row>
int Upgraded(const std::vector<Row>& rows) {
  int n = 0;
  for (const Row& r : rows) n += r.upgradeLevel > 0 ? 1 : 0;
  return n;
}

template <typename Row>
int Levels(const std::vector<Row>& rows) {
  int n = 0;
  for (const Row& r : rows) n += r.upgradeLevel;
  return n;
}

// Every appliance upgraded once is remembered for the rest of the run.
int EveryApplianceUpgraded() {
  const auto& rows = CityAppliances<kStreet>();
  if (!rows.empty() && Upgraded(rows) >= static_cast<int>(rows.size())) Global::isEveryBakeryAppUpgrdToLv1 = true;
  return Global::isEveryBakeryAppUpgrdToLv1 ? 1 : 0;
}

StreetMissions Build() {
  const GoalRule strict = Strict(CountedRule());
  const GoalRule strictFlag = Strict(FlagRule());
  const GoalRule reached = ReachOnly(strict);  // completes at the target and shows nothing before
  const GoalRule open = Open(CountedRule());
  StreetMissions table;
  table.cases = {
      {1, ReachOnly(FlagRule()), EveryApplianceUpgraded, {}},
      {1, AtLeast(INT_MAX, strict), [] { return Upgraded(CityAppliances<kStreet>()); }, {}},  // the progress only
      {3, AtLeast(2, strict), [] { return LevelAt(CityAppliances<kStreet>(), K::drinkMachines); }, {}},
      {6, strict, [] { return LevelAt(CityIngredients<kStreet>(), K::butterCreamRow); }, {}},
      {7, reached, Count(Global::noOfKidServedInALevel), {}},
      {8, strictFlag, Count(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4), {}},
      {9, strict, Count(Global::totalNoOfWaffleServed), {}},
      {10, strict, Count(Global::totalNoOfCakeBaked), {}},
      {11, reached, Count(Global::waffleKeepOnTableTimeInSec), {}},
      {12, reached, Count(Global::TotalNoOfCoinsCollectedFromRTtoLT), {}},
      {14,
       open,
       [] {
         return (LevelAt(CityIngredients<kStreet>(), K::squareBaseRow) > 0 ? 1 : 0) +
                (LevelAt(CityIngredients<kStreet>(), K::roundBaseRow) > 0 ? 1 : 0);
       },
       {}},
      {15, reached, Count(Global::RepetALevelRightAfterPlayingIt), {}},
      {16, strictFlag, Count(Global::isdifferentCakeOnTableTop), {}},
      {17, open, [] { return Levels(CityIngredients<kStreet>()) + Levels(CityProducts<kStreet>()); }, {}},
      {18, open, [] { return Upgraded(CityExterior<kStreet>()); }, {}},
      {19, open, Count(Global::noOfCakeServedWithCherry), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* BakeryStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
