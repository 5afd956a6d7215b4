// The noodle house's missions: what each one looks at. Rows of the upgrade
// tables are named by their place in the balance document (see
// AsianKitchenManager). The tea, tofu and pudding rushes are judged when
// their windows close (asian_bursts.cpp); the missions after the nineteenth
// have nothing that completes them.

#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = AsianStreet::kCity;
// A plate of every dish made here, whatever the document's target.
constexpr int kEveryDish = 15;
constexpr int kPuddingMission = 7;
using K = AsianKitchenManager;

using namespace mission_rows;

template <typename Row>
int LevelSum(const std::vector<Row>* rows) {
  int sum = 0;
  if (rows)
    for (const Row& r : *rows) sum += r.upgradeLevel;
  return sum;
}

// Every row of the table bought to its top level.
template <typename Row>
bool AllAtTop(const std::vector<Row>* rows) {
  int sum = 0, top = 0;
  if (rows)
    for (const Row& r : *rows) {
      sum += r.upgradeLevel;
      top += r.maxUpgradeLevel;
    }
  return rows && sum == top;
}

int PuddingLevel() { return LevelAt(Products(kStreet), K::puddingRow); }

// The pudding's progress shows its level from 0, and only once it is
// unlocked; before that the mission keeps what it shows.
int PuddingProgress() {
  if (Global::AsianPuddingUnlocked.Get() == 1) return PuddingLevel();
  const auto* m = NewMissionManager::Find(kStreet, kPuddingMission - 1);
  return m ? m->currentProgress : 0;
}

StreetMissions Build() {
  const GoalRule counted = Strict(CountedRule());
  const GoalRule flag = Strict(FlagRule());
  StreetMissions table;
  table.cases = {
      {1, CountedRule(), ApplianceLevel(kStreet, K::counter), {}},
      {3, flag, Count(Global::IsAllCustermerServedInComingOrder), {}},
      {4, counted, [] { return LevelSum(Ingredients(kStreet)) + LevelSum(Products(kStreet)); }, {}},
      {5, CountedRule(), [] { return LevelAt(Exterior(kStreet), 8); }, {}},
      // The pudding completes counting its levels from 1.
      {kPuddingMission, ReachOnly(counted), [] { return PuddingLevel() + 1; }, {}},
      {kPuddingMission, counted, PuddingProgress, {}},
      {8, counted, Count(Global::TotalDailyCoinCollectInAsianStreat), {}},
      {10, flag, [] { return Global::MakeEverySingleAsianDish.Get() >= kEveryDish ? 1 : 0; }, {}},
      {11, flag, [] { return LevelAt(Exterior(kStreet), 13) > 0 || LevelAt(Exterior(kStreet), 2) > 0 ? 1 : 0; }, {}},
      {12, CountedRule(), Count(Global::NoOfAsianFishServed), {}},
      {13, Open(FlagRule()), Holds(Global::isFillTheTabletopWithDifferentAsianDishes), {}},
      {14,
       flag,
       [] {
         return AllAtTop(Ingredients(kStreet)) || AllAtTop(Appliances(kStreet)) || AllAtTop(Exterior(kStreet)) ? 1 : 0;
       },
       {}},
      {15, ReachOnly(FlagRule()), Count(Global::IsAsianNinePanAreUsedOnce), {}},
      {16, CountedRule(), Count(Global::NoOfMainDishesServedInAsianStreat), {}},
      {17, CountedRule(), Count(Global::NoOfAsianPuddingServed), {}},
      {18, CountedRule(), Count(Global::NoOfAsianSoyGravyServed), {}},
      {19, counted, [] { return LevelSum(Exterior(kStreet)); }, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* AsianStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
