// Every noodle-house mission judged by the mission table, brought one step
// short of its goal and then to it: short, it is still open; reached, it is
// done. The pudding's mission counts its levels from 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "kitchens/asian/asian_kitchen_manager.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

constexpr int kCity = 5;
using K = AsianKitchenManager;

class AsianMissionsTest : public OfflineGameTest {
 protected:
  void SetUp() override {
    OfflineGameTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    Global::ResetLevelCounters();
  }
  static NewMissionManager::MissionUI& M(int mission) { return *NewMissionManager::Find(kCity, mission - 1); }
  static int Target(int mission) { return M(mission).targetProgress; }

  static auto& Appliances() { return UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade; }
  static auto& Ingredients() { return UpgradeManager::ingredientUpgardePerCity[kCity].ingredientUpgrade; }
  static auto& Products() { return UpgradeManager::productUpgradePerCity[kCity].productUpgrade; }
  static auto& Exterior() { return UpgradeManager::exteriorUpgradePerCity[kCity].interiorUpgrade; }
};

// How far a step takes the mission's value: one short of the goal, or to it.
using Step = std::function<void(int target, bool reach)>;

template <typename Kind>
Step Counter(const Stored<Kind>& counter) {
  return [&counter](int target, bool reach) { counter.Set(reach ? target : target - 1); };
}
Step Holds(bool& flag) {
  return [&flag](int, bool reach) { flag = reach; };
}
Step Holds(const Stored<kalvette::Flag>& flag) {
  return [&flag](int, bool reach) { flag.Set(reach); };
}
// Levels spread over the rows, each row filled to its top before the next.
template <typename Rows>
void Spread(Rows& rows, int& left) {
  for (auto& row : rows) {
    row.upgradeLevel = std::min(left, row.maxUpgradeLevel);
    left -= row.upgradeLevel;
  }
}

struct Case {
  int mission;
  Step step;
  bool showsProgress;  // a counted mission shows how far it is while open
};

TEST_F(AsianMissionsTest, EachMissionCompletesAtItsGoalAndNotBefore) {
  const Step counter = [](int target, bool reach) {
    Appliances()[K::counter].upgradeLevel = reach ? target : target - 1;
  };
  const Step menuLevels = [](int target, bool reach) {
    int left = reach ? target : target - 1;
    Spread(Ingredients(), left);
    Spread(Products(), left);
  };
  const Step fence = [](int target, bool reach) { Exterior()[8].upgradeLevel = reach ? target : target - 1; };
  // Fifteen different dishes, whatever the document's target.
  const Step everyDish = [](int, bool reach) { Global::MakeEverySingleAsianDish.Set(reach ? 15 : 14); };
  // The awning or the pagoda; the lantern counts for nothing.
  const Step landmark = [](int, bool reach) {
    for (auto& item : Exterior()) item.upgradeLevel = 0;
    Exterior()[0].upgradeLevel = 3;
    Exterior()[13].upgradeLevel = reach ? 1 : 0;
  };
  // Every ingredient at its top level, one short of it.
  const Step topIngredients = [](int, bool reach) {
    for (auto& row : Ingredients()) row.upgradeLevel = row.maxUpgradeLevel;
    if (!reach) Ingredients()[K::noodlesRow].upgradeLevel -= 1;
  };
  const Step decorations = [](int target, bool reach) {
    int left = reach ? target : target - 1;
    Spread(Exterior(), left);
  };
  const Case cases[] = {
      {1, counter, true},
      {3, Holds(Global::IsAllCustermerServedInComingOrder), false},
      {4, menuLevels, true},
      {5, fence, true},
      {8, Counter(Global::TotalDailyCoinCollectInAsianStreat), true},
      {10, everyDish, false},
      {11, landmark, false},
      {12, Counter(Global::NoOfAsianFishServed), true},
      {13, Holds(Global::isFillTheTabletopWithDifferentAsianDishes), false},
      {15, Holds(Global::IsAsianNinePanAreUsedOnce), false},
      {16, Counter(Global::NoOfMainDishesServedInAsianStreat), true},
      {17, Counter(Global::NoOfAsianPuddingServed), true},
      {18, Counter(Global::NoOfAsianSoyGravyServed), true},
      {19, decorations, true},
      {14, topIngredients, false},
  };
  for (const Case& c : cases) {
    const int target = Target(c.mission);
    c.step(target, false);
    MissionSystemManager::CheckMissions();
    EXPECT_FALSE(M(c.mission).isUnlocked) << "mission " << c.mission << " one short";
    EXPECT_EQ(M(c.mission).currentProgress, c.showsProgress ? target - 1 : 0) << "mission " << c.mission;
    c.step(target, true);
    MissionSystemManager::CheckMissions();
    EXPECT_TRUE(M(c.mission).isUnlocked) << "mission " << c.mission;
    EXPECT_EQ(M(c.mission).currentProgress, target) << "mission " << c.mission;
  }
}

// The pudding's levels count from 1 to complete, while its progress shows
// the level itself, and nothing at all before the pudding is unlocked.
TEST_F(AsianMissionsTest, ThePuddingMissionCountsItsLevelsFromOne) {
  auto& pudding = Products()[K::puddingRow];
  M(7).targetProgress = 3;
  M(7).currentProgress = 1;
  Global::AsianPuddingUnlocked.Set(0);
  pudding.upgradeLevel = 0;
  MissionSystemManager::CheckMissions();
  EXPECT_EQ(M(7).currentProgress, 1) << "written before the pudding was unlocked";

  Global::AsianPuddingUnlocked.Set(1);
  MissionSystemManager::CheckMissions();
  EXPECT_EQ(M(7).currentProgress, 0) << "the progress shows the level itself";
  pudding.upgradeLevel = 1;
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(M(7).isUnlocked) << "level 1 is the pudding's second level, not its third";
  EXPECT_EQ(M(7).currentProgress, 1);
  pudding.upgradeLevel = 2;
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(M(7).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
