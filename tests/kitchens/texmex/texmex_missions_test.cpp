// Every Tex-Mex mission, brought one step short of its goal and then to it:
// short, the goals screen still shows it open; reached, it is done.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kitchens/texmex/texmex_records.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

constexpr int kCity = 2;

class TexMexMissionsTest : public OfflineGameTest {
 protected:
  void SetUp() override {
    OfflineGameTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    Global::isCollectMoneyOf4PeopleFromLeftToRight = false;  // a play test in the same run may leave it set
  }
  static NewMissionManager::MissionUI& M(int mission) { return *NewMissionManager::Find(kCity, mission - 1); }
  static int Target(int mission) { return M(mission).targetProgress; }

  static auto& Appliances() { return UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade; }
  static auto& Ingredients() { return UpgradeManager::ingredientUpgardePerCity[kCity].ingredientUpgrade; }
  static auto& Products() { return UpgradeManager::productUpgradePerCity[kCity].productUpgrade; }
  static auto& Exterior() { return UpgradeManager::exteriorUpgradePerCity[kCity].interiorUpgrade; }
  static int ExteriorNamed(const std::string& name) {
    for (std::size_t i = 0; i < Exterior().size(); ++i)
      if (Exterior()[i].name == name) return static_cast<int>(i);
    return -1;
  }
};

// How far a step takes the mission's value: one short of the goal, or to it.
using Step = std::function<void(int target, bool reach)>;

Step Flag(bool& flag) {
  return [&flag](int, bool reach) { flag = reach; };
}
template <typename Kind>
Step Counter(const Stored<Kind>& counter) {
  return [&counter](int target, bool reach) { counter.Set(reach ? target : target - 1); };
}
Step LevelOf(std::function<int&()> level) {
  return [level](int target, bool reach) { level() = reach ? target : target - 1; };
}

struct Case {
  int mission;
  Step step;
  bool showsProgress;  // a counted mission shows how far it is while open
};

TEST_F(TexMexMissionsTest, EachMissionCompletesAtItsGoalAndNotBefore) {
  using A = std::size_t;
  const auto appliance = [](A row) { return LevelOf([row]() -> int& { return Appliances()[row].upgradeLevel; }); };
  const auto product = [](A row) { return LevelOf([row]() -> int& { return Products()[row].upgradeLevel; }); };
  const Step fillings = [](int target, bool reach) {
    Ingredients()[0].upgradeLevel = target;
    Ingredients()[1].upgradeLevel = reach ? target : target - 1;
  };
  // The menu rows upgraded at least once, ingredients first.
  const Step menu = [](int target, bool reach) {
    const int upgraded = reach ? target : target - 1;
    int n = 0;
    for (auto& row : Ingredients()) row.upgradeLevel = n++ < upgraded ? 1 : 0;
    for (auto& row : Products()) row.upgradeLevel = n++ < upgraded ? 1 : 0;
  };
  // A decoration that only brings customers counts no tip steps.
  const Step tips = [](int, bool reach) {
    Exterior()[static_cast<A>(ExteriorNamed("speakers"))].upgradeLevel = 1;
    Exterior()[static_cast<A>(ExteriorNamed("guitar"))].upgradeLevel = reach ? 1 : 0;
  };
  const Step decorations = [](int, bool reach) {
    for (std::size_t i = 0; i < Exterior().size(); ++i) Exterior()[i].upgradeLevel = reach || i > 0 ? 1 : 0;
  };
  const Case cases[] = {
      {1, Flag(Global::isCollectTipFromEveryCustomerInMexican), false},
      {2, appliance(2), true},
      {3, appliance(1), true},
      {4, appliance(0), false},
      {6, appliance(5), true},
      {7, Flag(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel), false},
      {9, fillings, false},
      {10, Flag(Global::isCollectMoneyOf4PeopleFromLeftToRight), false},
      {11, product(0), true},
      {13, Flag(Global::isFillTheTabletopWithDifferentDishes), false},
      {14, appliance(3), true},
      {16, Counter(Global::NoOfCustomersServedInTexMex), true},
      {17, menu, true},
      {18, Counter(Global::NoOfChurrosServed), true},
      {19, Counter(Global::MakeEverySingleDish), true},
      {20, tips, false},
      {21, appliance(7), true},
      {22, Counter(Global::NoOfCornDishesServed), true},
      {23, decorations, true},
      {24, Counter(Global::NoOfMainDishesServedInTexMex), true},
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
  EXPECT_EQ(M(7).description, "End a level with food still in the kitchen.");
  EXPECT_EQ(M(23).title, "Decorated Truck");
}

// A count an earlier build kept under a key of its own is taken over once,
// never lowering the files' own figure, and the old key goes.
TEST_F(TexMexMissionsTest, ADishCountUnderTheEarlierKeyIsTakenOverOnce) {
  Global::MakeEverySingleDish.Set(1);
  Global::MakeEverySingleDishTexMex.Set(Target(19));
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(M(19).isUnlocked);
  EXPECT_EQ(Global::MakeEverySingleDish.Get(), Target(19));
  EXPECT_FALSE(Global::MakeEverySingleDishTexMex.Exists());

  Global::MakeEverySingleDish.Set(Target(19) + 2);
  EXPECT_EQ(Global::TexMexDishesMade(), Target(19) + 2) << "a figure left by nothing changes nothing";
}

}  // namespace
}  // namespace kalvette::testing
