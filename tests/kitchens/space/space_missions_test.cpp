// Every space street mission, brought one step short of its goal and then to
// it: short, the goals screen still shows it open; reached, it is done.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_records.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

constexpr int kCity = 14;
using K = SpaceStreetKitchenManager;
using A = std::size_t;

class SpaceMissionsTest : public OfflineGameTest {
 protected:
  void SetUp() override {
    OfflineGameTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    // The street's own level flag lives beside its kitchen, which resets it as a level
    // starts; no level starts here, so a table top judged by an earlier test is cleared.
    Global::isFillTheTabletopWithDifferentDishesInSpaceStreet = false;
  }
  static NewMissionManager::MissionUI& M(int mission) { return *NewMissionManager::Find(kCity, mission - 1); }
  static int Target(int mission) { return M(mission).targetProgress; }

  static auto& Appliances() { return UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade; }
  static auto& Ingredients() { return UpgradeManager::ingredientUpgardePerCity[kCity].ingredientUpgrade; }
  static auto& Products() { return UpgradeManager::productUpgradePerCity[kCity].productUpgrade; }
  static auto& Exterior() { return UpgradeManager::exteriorUpgradePerCity[kCity].interiorUpgrade; }
  static A ExteriorNamed(const std::string& name) {
    for (A i = 0; i < Exterior().size(); ++i)
      if (Exterior()[i].name == name) return i;
    ADD_FAILURE() << "no decoration " << name;
    return 0;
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
  bool showsProgress;      // a counted mission shows how far it is while open
  int shortProgress = -1;  // what it shows one short, when not the target less one
};

TEST_F(SpaceMissionsTest, EachMissionCompletesAtItsGoalAndNotBefore) {
  const auto appliance = [](A row) { return LevelOf([row]() -> int& { return Appliances()[row].upgradeLevel; }); };
  const auto product = [](A row) { return LevelOf([row]() -> int& { return Products()[row].upgradeLevel; }); };
  // The crab upgraded, then the burrito too.
  const Step crabAndBurrito = [](int, bool reach) {
    Ingredients()[K::grilledSpaceCrabRow].upgradeLevel = 1;
    Ingredients()[K::astroBurritoRow].upgradeLevel = reach ? 1 : 0;
  };
  const Step menu = [](int target, bool reach) {
    const int upgraded = reach ? target : target - 1;
    int n = 0;
    for (auto& row : Ingredients()) row.upgradeLevel = n++ < upgraded ? 1 : 0;
    for (auto& row : Products()) row.upgradeLevel = n++ < upgraded ? 1 : 0;
  };
  // The list "650|651|..." with as many entries as the step asks.
  const Step dishes = [](int target, bool reach) {
    std::string list;
    for (int i = 0; i < (reach ? target : target - 1); ++i) list += std::to_string(650 + i) + "|";
    Global::itemIDSpaceStreet.Set(list);
  };
  // Each tip decoration brings three steps once put up: none short, every one at the goal.
  const Step tips = [](int, bool reach) {
    for (const char* item : {"beacon", "bench", "moonRock", "robot", "telescope"})
      Exterior()[ExteriorNamed(item)].upgradeLevel = reach ? 1 : 0;
  };
  const Step decorations = [](int, bool reach) {
    for (A i = 0; i < Exterior().size(); ++i) Exterior()[i].upgradeLevel = reach || i > 0 ? 1 : 0;
  };
  const Case cases[] = {
      {1, Flag(Global::isCollectTipFromEveryCustomerInSpaceStreet), false},
      {2, appliance(K::zingMachines), true},
      {3, appliance(K::starSteakPans), true},
      {4, appliance(K::plateCounter), false},
      {6, appliance(K::grilledSpaceCrabPans), true},
      {7, Flag(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet), false},
      {9, crabAndBurrito, true, 1},
      {10, Flag(Global::isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet), false},
      {11, product(K::neutronZingRow), true},
      {13, Flag(Global::isFillTheTabletopWithDifferentDishesInSpaceStreet), false},
      {14, appliance(K::plateLook), true},
      {16, Counter(Global::NoOfCustomerServedInSpaceStreet), true},
      {17, menu, true},
      {18, Counter(Global::NoOfTessaractChurrosServed), true},
      {19, dishes, true},
      {20, tips, true, 0},
      {21, appliance(K::kababPlates), true},
      {22, Counter(Global::NoOfSpaceKababServed), true},
      {23, decorations, true},
      {24, Counter(Global::NoOfMainDishesServedInSpaceStreet), true},
  };
  for (const Case& c : cases) {
    const int target = Target(c.mission);
    c.step(target, false);
    MissionSystemManager::CheckMissions();
    EXPECT_FALSE(M(c.mission).isUnlocked) << "mission " << c.mission << " one short";
    const int shown = !c.showsProgress ? 0 : c.shortProgress >= 0 ? c.shortProgress : target - 1;
    EXPECT_EQ(M(c.mission).currentProgress, shown) << "mission " << c.mission;
    c.step(target, true);
    MissionSystemManager::CheckMissions();
    EXPECT_TRUE(M(c.mission).isUnlocked) << "mission " << c.mission;
  }
  EXPECT_EQ(M(20).currentProgress, Target(20)) << "the tip steps are counted up to the goal only";
  // The Tex-Mex street's flags and counts finish none of them.
  EXPECT_EQ(Global::MakeEverySingleDish.Get(), 0);
}

}  // namespace
}  // namespace kalvette::testing
