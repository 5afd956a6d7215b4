// Every waffle street mission that something completes, brought one step
// short of its target in a level of the street and then completed: the iron's
// batch and the one-plate level by touches, the serve rushes by what the
// kitchen reports, the rest by the counters and upgrade tables they read.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kitchen/play_reporter.h"
#include "kitchen/serving.h"
#include "kitchen/street.h"
#include "kitchens/waffle/waffle_play_fixture.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

constexpr int kCity = WaffleStreet::kCity;

class WaffleMissionTest : public WafflePlayTest {
 protected:
  static NewMissionManager::MissionUI& M(int mission) { return *NewMissionManager::Find(kCity, mission - 1); }
  static int Target(int mission) { return M(mission).targetProgress; }

  // What the kitchen reports when an item of this kind reaches a customer.
  void Served(ProductKind kind, int productId, int times = 1) {
    const ServeProfile& serves = Street::Of(kCity)->Serves();
    Serving::Of(Kitchen().node());
    auto* reporter = Kitchen().node().GetComponent<PlayReporter>();
    reporter->profile = &serves;
    for (const ServeKindProfile& k : serves.kinds) {
      if (k.kind != kind) continue;
      for (int i = 0; i < times; ++i) reporter->Report({.kind = &k, .productId = productId});
      return;
    }
    FAIL() << "no such serve kind";
  }
  static std::vector<ApplianceUpgrade>& Appliances() {
    return UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade;
  }
  static std::vector<IngredientUpgrade>& Ingredients() {
    return UpgradeManager::ingredientUpgardePerCity[kCity].ingredientUpgrade;
  }
};

TEST_F(WaffleMissionTest, EachMissionCompletesAtItsLastStepAndNotBefore) {
  PlayLevel(10, "272", 2);
  auto& appliances = Appliances();
  auto& ingredients = Ingredients();
  auto top = [](auto& row) { row.upgradeLevel = row.maxUpgradeLevel; };
  struct Case {
    int mission;
    std::function<void()> shortOf, reach;
  };
  const Case cases[] = {
      {6,
       [&] {
         Served(ProductKind::dish, 272, Target(6) - 1);
         driver.Wait(3.5);
       },
       [&] {
         Served(ProductKind::dish, 360, Target(6));
         driver.Wait(3.5);
       }},
      {10,
       [&] {
         Served(ProductKind::mainBeverage, waffle_ids::kHotChocolate, Target(10) - 1);
         driver.Wait(3.5);
       },
       [&] {
         Served(ProductKind::mainBeverage, waffle_ids::kHotChocolate, Target(10));
         driver.Wait(3.5);
       }},
      {1, [] {}, [&] { ingredients[K::chocolateSyrupRow].upgradeLevel = 1; }},
      {2, [&] { Global::NoOfIceCreamDishesMade.Set(Target(2) - 1); },
       [&] { Global::NoOfIceCreamDishesMade.Set(Target(2)); }},
      {3, [] { Global::isLevelCompleteUsingOneTableTop = false; },
       [] { Global::isLevelCompleteUsingOneTableTop = true; }},
      {5, [&] { appliances[K::platePlacesRow].upgradeLevel = appliances[K::platePlacesRow].maxUpgradeLevel - 1; },
       [&] { top(appliances[K::platePlacesRow]); }},
      {8, [&] { ingredients[K::waffleRow].upgradeLevel = 1; }, [&] { top(ingredients[K::waffleRow]); }},
      {9, [&] { Global::NoOfVanillaShakesServed.Set(Target(9) - 1); },
       [&] { Served(ProductKind::sideBeverage, waffle_ids::kVanillaShake); }},
      {12, [&] { appliances[K::storageRow].upgradeLevel = 1; }, [&] { top(appliances[K::storageRow]); }},
      {13, [] { Global::isAlldoomFilled = false; }, [] { Global::isAlldoomFilled = true; }},
      {14,
       [&] {
         top(ingredients[K::chocolateSyrupRow]);
         top(ingredients[K::strawberrySyrupRow]);
       },
       [&] { top(ingredients[K::blueberrySyrupRow]); }},
      {15, [&] { Global::NoOfCupCakesServed.Set(Target(15) - 1); },
       [&] { Served(ProductKind::dessert, waffle_ids::kCupCake); }},
      {16, [&] { Global::NoOfWafflesMade.Set(Target(16) - 1); }, [&] { Global::NoOfWafflesMade.Set(Target(16)); }},
      {17, [&] { Global::NoOfWafflesMade.Set(Target(17) - 1); }, [&] { Global::NoOfWafflesMade.Set(Target(17)); }},
      {18,
       [&] {
         for (auto& r : appliances) top(r);
         for (auto& r : ingredients) top(r);
       },
       [&] {
         for (auto& r : UpgradeManager::productUpgradePerCity[kCity].productUpgrade) top(r);
       }},
      // The iron's batch of three opens the made-in-a-row window; its check runs 3 s later.
      {11,
       [&] {
         appliances[K::waffleMakerRow].upgradeLevel = 0;  // two a batch
         BakeABatch();
         driver.Wait(3.5);
       },
       [&] {
         appliances[K::waffleMakerRow].upgradeLevel = 1;  // three a batch
         // The iron empty again, so that the press lands on it rather than on a waffle.
         Drag(TopWaffle(), "DustBin");
         Drag(TopWaffle(), "DustBin");
         Tap("WaffleMaker");
         for (int frame = 0; frame < 60 * 30 && Maker().Waffles() < 3; ++frame) driver.Frames(1);
         driver.Wait(3.5);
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
    if (NewMissionManager::Find(kCity, never - 1)) EXPECT_FALSE(M(never).isUnlocked) << never;
  }
}

// The counter's mission counts plate places, one more than its level; the dome
// plates' mission shows their level itself. Both complete at the row's top.
TEST_F(WaffleMissionTest, CounterShowsItsPlacesAndDomePlatesTheirLevel) {
  PlayLevel(10, "272", 2);
  auto& counter = Appliances()[K::platePlacesRow];
  auto& domes = Appliances()[K::storageRow];
  ASSERT_GE(counter.maxUpgradeLevel, 2);
  ASSERT_GE(domes.maxUpgradeLevel, 2);
  counter.upgradeLevel = 0;
  domes.upgradeLevel = 1;
  MissionSystemManager::CheckMissions();
  EXPECT_EQ(M(5).currentProgress, 1);
  EXPECT_EQ(M(12).currentProgress, 1);
  counter.upgradeLevel = 1;
  MissionSystemManager::CheckMissions();
  EXPECT_EQ(M(5).currentProgress, 2);
  EXPECT_FALSE(M(5).isUnlocked);
  counter.upgradeLevel = counter.maxUpgradeLevel;
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(M(5).isUnlocked);
  EXPECT_EQ(M(5).currentProgress, M(5).targetProgress);
}

}  // namespace
}  // namespace kalvette::testing
