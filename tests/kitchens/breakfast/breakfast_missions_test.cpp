// Every breakfast mission judged by the mission table, brought one step short
// of its goal and then to it: short, it is still open; reached, it is done.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

constexpr int kCity = 7;

class BreakfastMissionsTest : public OfflineGameTest {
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

struct Case {
  int mission;
  Step step;
  bool showsProgress;  // a counted mission shows how far it is while open
};

TEST_F(BreakfastMissionsTest, EachMissionCompletesAtItsGoalAndNotBefore) {
  using A = std::size_t;
  // An appliance bought up once completes, whatever the document's target.
  const auto boughtOnce = [](A row) {
    return [row](int, bool reach) { Appliances()[row].upgradeLevel = reach ? 1 : 0; };
  };
  const Step women = [](int target, bool reach) {
    Global::noOfWomenServedInALevelBreakFast = reach ? target : target - 1;
  };
  const Step sausageKept = [](int, bool reach) { Global::sausageKeepOnTableTimeInSec = reach ? 5 : 4; };
  const Step tableTop = [](int, bool reach) { Global::isFillTheTabletopWithDifferentDishesInBreakfastCity = reach; };
  // The menu rows upgraded at least once, ingredients first.
  const Step menu = [](int target, bool reach) {
    const int upgraded = reach ? target : target - 1;
    int n = 0;
    for (auto& row : Ingredients()) row.upgradeLevel = n++ < upgraded ? 1 : 0;
    for (auto& row : Products()) row.upgradeLevel = n++ < upgraded ? 1 : 0;
  };
  // Any of the awning, coffee cup, planter or bicycle; the bench counts for nothing.
  const Step front = [](int, bool reach) {
    for (auto& item : Exterior()) item.upgradeLevel = 0;
    Exterior()[1].upgradeLevel = 2;
    Exterior()[8].upgradeLevel = reach ? 1 : 0;
  };
  const Step exteriorLevels = [](int target, bool reach) {
    int left = reach ? target : target - 1;
    for (auto& item : Exterior()) {
      item.upgradeLevel = std::min(left, item.maxUpgradeLevel);
      left -= item.upgradeLevel;
    }
  };
  const Case cases[] = {
      {1, women, false},
      {4, boughtOnce(1), false},
      {5, boughtOnce(2), false},
      {6, boughtOnce(0), false},
      {8, boughtOnce(5), false},
      {12, sausageKept, false},
      {13, boughtOnce(7), false},
      {15, boughtOnce(3), false},
      {16, tableTop, false},
      {17, menu, true},
      {18, front, false},
      {20, Counter(Global::NoOfBreakfastPanCakeServed), true},
      {21, Counter(Global::NoOfBreakfastIngredientsServed), true},
      {22, exteriorLevels, true},
  };
  for (const Case& c : cases) {
    const int target = Target(c.mission);
    c.step(target, false);
    MissionSystemManager::CheckMissions();
    EXPECT_FALSE(M(c.mission).isUnlocked) << "mission " << c.mission << " one short";
    if (c.showsProgress) EXPECT_EQ(M(c.mission).currentProgress, target - 1) << "mission " << c.mission;
    if (!c.showsProgress) EXPECT_EQ(M(c.mission).currentProgress, 0) << "mission " << c.mission;
    c.step(target, true);
    MissionSystemManager::CheckMissions();
    EXPECT_TRUE(M(c.mission).isUnlocked) << "mission " << c.mission;
    EXPECT_EQ(M(c.mission).currentProgress, target) << "mission " << c.mission;
  }
  EXPECT_FALSE(Global::showOnBoardingForMissions.Get()) << "this street's missions bring up no hint";
}

}  // namespace
}  // namespace kalvette::testing
