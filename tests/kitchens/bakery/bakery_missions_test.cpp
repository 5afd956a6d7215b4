// Every bakery mission that something completes, brought one step short of
// its target in a level of the street and then completed: the cakes baked,
// the waffle kept waiting and the counter of different cakes by touches, the
// rest by what the kitchen reports or what the upgrade tables hold.

#include <gtest/gtest.h>

#include <functional>

#include "kitchen/play_reporter.h"
#include "kitchen/serving.h"
#include "kitchen/street.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_play_fixture.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

using What = ServeReport::What;

class BakeryMissionTest : public BakeryPlayTest {
 protected:
  static NewMissionManager::MissionUI& M(int mission) { return *NewMissionManager::Find(3, mission - 1); }
  static int Target(int mission) { return M(mission).targetProgress; }

  // What the kitchen reports when an item of this kind reaches a customer.
  void Served(ProductKind kind, int productId, int times = 1, What what = What::kItem, bool kid = false) {
    const ServeProfile& serves = Street::Of(3)->Serves();
    Serving::Of(Kitchen().node());
    auto* reporter = Kitchen().node().GetComponent<PlayReporter>();
    reporter->profile = &serves;
    for (const ServeKindProfile& k : serves.kinds) {
      if (k.kind != kind) continue;
      for (int i = 0; i < times; ++i) reporter->Report({.what = what, .kind = &k, .productId = productId, .kid = kid});
      return;
    }
    FAIL() << "no such serve kind";
  }
  static int& Level(std::vector<ApplianceUpgrade>& rows, int row) {
    return rows[static_cast<std::size_t>(row)].upgradeLevel;
  }
  static std::vector<ApplianceUpgrade>& Appliances() {
    return UpgradeManager::applianceUpgradePerCity[3].applianceUpgrade;
  }
  static std::vector<IngredientUpgrade>& Ingredients() {
    return UpgradeManager::ingredientUpgardePerCity[3].ingredientUpgrade;
  }
  static int MenuLevels() {
    int n = 0;
    for (const auto& r : Ingredients()) n += r.upgradeLevel;
    for (const auto& r : UpgradeManager::productUpgradePerCity[3].productUpgrade) n += r.upgradeLevel;
    return n;
  }
  static int CherryCake() {
    int id = kFirstCake;
    while (!BakeryPlateRules::HasCherry(id)) ++id;
    return id;
  }
  void Cake(int plate, std::initializer_list<int> toppings, bool round) {
    Tap(Kitchen().Tray(round ? K::roundBaseRow : K::squareBaseRow));
    for (int row : toppings) Drag(Kitchen().Tray(row), "Plate" + std::to_string(plate));
  }
};

TEST_F(BakeryMissionTest, EachMissionCompletesAtItsLastStepAndNotBefore) {
  PlayLevel(7, "66", "150");  // the round sponge is there; the customer comes late
  auto& appliances = Appliances();
  auto& ingredients = Ingredients();
  struct Case {
    int mission;
    std::function<void()> shortOf, reach;
  };
  // The trays keep the names of the levels the level opened with.
  const std::string squareBase = Kitchen().Tray(K::squareBaseRow), cream = Kitchen().Tray(K::butterCreamRow);
  const Case cases[] = {
      // The touches first, while the trays carry the names of their levels.
      {10,
       [&] {
         Global::totalNoOfCakeBaked.Set(Target(10) - 1);
         Cake(0, {K::butterCreamRow}, false);
       },
       [&] {
         Drag("Plate0", Kitchen().pizzaOven[0]->node().Path());
         driver.Wait(Kitchen().pizzaOven[0]->BakeSeconds() + 0.5);
       }},
      {11,
       [&] {
         Tap("Appetizer_Raw");
         driver.Wait(11);
       },
       [&] { driver.Wait(Target(11) + 1); }},
      {1,
       [&] {
         for (int r = 0; r < 4; ++r) Level(appliances, r) = 1;
       },
       [&] { Level(appliances, 4) = 1; }},
      {3, [] {}, [&] { Level(appliances, K::drinkMachines) = 2; }},
      // A rush counts when its window closes; both cake windows open with the first cake.
      {2,
       [&] {
         Served(ProductKind::dish, 66, Target(2) - 1);
         driver.Wait(8.5);
       },
       [&] {
         Served(ProductKind::dish, 66, Target(2));
         driver.Wait(5.5);
       }},
      // The long window of the last case closed three short.
      {13, [&] { driver.Wait(3); },
       [&] {
         Served(ProductKind::dish, 66, Target(13));
         driver.Wait(8.5);
       }},
      {4,
       [&] {
         Served(ProductKind::mainBeverage, 130, Target(4) - 1);
         driver.Wait(5.5);
       },
       [&] {
         Served(ProductKind::mainBeverage, 130, Target(4));
         driver.Wait(5.5);
       }},
      {6, [&] { ingredients[K::butterCreamRow].upgradeLevel = Target(6) - 1; },
       [&] { ingredients[K::butterCreamRow].upgradeLevel = Target(6); }},
      {7, [&] { Served(ProductKind::dish, 66, Target(7) - 1, What::kCustomerDone, true); },
       [&] { Served(ProductKind::mainBeverage, 130, 1, What::kCustomerDone, true); }},
      {9, [&] { Global::totalNoOfWaffleServed.Set(Target(9) - 1); }, [&] { Served(ProductKind::appetizer, 131); }},
      {12, [&] { Global::TotalNoOfCoinsCollectedFromRTtoLT = Target(12) - 1; },
       [&] { Global::TotalNoOfCoinsCollectedFromRTtoLT = Target(12); }},
      {14, [&] { ingredients[K::squareBaseRow].upgradeLevel = 1; },
       [&] { ingredients[K::roundBaseRow].upgradeLevel = 1; }},
      {15, [&] { Global::RepetALevelRightAfterPlayingIt.Set(Target(15) - 1); },
       [&] { Global::RepetALevelRightAfterPlayingIt.Set(Target(15)); }},
      {17, [&] { ingredients[K::glazeRow].upgradeLevel += Target(17) - 1 - MenuLevels(); },
       [&] { ingredients[K::glazeRow].upgradeLevel += 1; }},
      {18,
       [&] {
         auto& items = UpgradeManager::exteriorUpgradePerCity[3].interiorUpgrade;
         for (int i = 0; i < Target(18) - 1; ++i) items[static_cast<std::size_t>(i)].upgradeLevel = 1;
       },
       [&] { UpgradeManager::exteriorUpgradePerCity[3].interiorUpgrade[Target(18) - 1].upgradeLevel = 1; }},
      {19, [&] { Global::noOfCakeServedWithCherry.Set(Target(19) - 1); },
       [&] { Served(ProductKind::dish, CherryCake()); }},
      // A baked cake is left in the oven.
      {8, [&] { Drag(Kitchen().pizzaOven[0]->Item().Path(), "DustBin"); },
       [&] {
         Tap(squareBase);
         Drag(cream, "Plate0");
         Drag("Plate0", Kitchen().pizzaOven[0]->node().Path());
         driver.Wait(Kitchen().pizzaOven[0]->BakeSeconds() + 0.5);
         Kitchen().OnLevelOver();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.mission));
    c.shortOf();
    MissionSystemManager::CheckMissions();
    EXPECT_FALSE(M(c.mission).isUnlocked) << "done one step short";
    c.reach();
    MissionSystemManager::CheckMissions();
    EXPECT_TRUE(M(c.mission).isUnlocked) << "not done at its last step";
  }
  for (int never = 20; never <= 24; ++never) {
    if (NewMissionManager::Find(3, never - 1)) EXPECT_FALSE(M(never).isUnlocked) << never;
  }
}

// Four open plates at this level, two square and two round: the display is
// complete once each holds its own baked cake, never while one is still raw.
TEST_F(BakeryMissionTest, DifferentCakesOnEveryPlateCountOnlyOnceAllAreBaked) {
  PlayLevel(7, "66", "150");
  struct Plate {
    int plate;
    std::initializer_list<int> toppings;
    bool round;
  };
  const Plate plates[] = {{0, {K::butterCreamRow}, false},
                          {1, {K::butterCreamRow, K::glazeRow}, false},
                          {3, {K::butterCreamRow}, true},
                          {4, {K::butterCreamRow, K::glazeRow}, true}};
  for (const Plate& p : plates) Cake(p.plate, p.toppings, p.round);
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(M(16).isUnlocked) << "four different raw cakes made a display";

  PizzaOven& oven = *Kitchen().pizzaOven[0];
  for (const Plate& p : plates) {
    const std::string plate = "Plate" + std::to_string(p.plate);
    Drag(plate, oven.node().Path());
    driver.Wait(oven.BakeSeconds() + 0.5);
    ASSERT_TRUE(oven.IsBaked()) << plate;
    Drag(oven.Item().Path(), plate);
  }
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(M(16).isUnlocked) << "four different baked cakes are a display";
}

// A level that ends with a rush window open must not keep the next level's
// rushes from counting.
TEST_F(BakeryMissionTest, ARushLeftOpenAtALevelsEndCountsAgainInTheNext) {
  PlayLevel(1, "66", "150");
  Served(ProductKind::dish, 66);
  Served(ProductKind::mainBeverage, 130);
  PlayLevel(1, "66", "150");
  Served(ProductKind::dish, 66, Target(13));
  Served(ProductKind::mainBeverage, 130, Target(4));
  driver.Wait(8.5);
  EXPECT_TRUE(M(13).isUnlocked);
  EXPECT_TRUE(M(4).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
