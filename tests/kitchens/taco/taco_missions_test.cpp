// The taco street's missions, each brought one step short of its target and
// then completed: the upgrade missions by rows the player has bought, the
// counted ones by their counters, the flags by what the kitchen raises.

#include <functional>

#include "kitchens/street_play_fixture.h"
#include "kitchens/taco/taco_rows.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

using Kind = KitchenUpgradeKind;
using namespace taco;

class TacoMissionTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }

  static const NewMissionManager::MissionUI& Mission(int number) { return *NewMissionManager::Find(kCity, number - 1); }

  static void Buy(Kind kind, int row, int level) {
    *UpgradeManager::StoredLevel(kind, kCity, row) = level;
    UpgradeManager::UpdateUpgradeLevelIngredients();
    UpgradeManager::UpdateUpgradeLevelProduct();
    UpgradeManager::UpdateUpgradeLevelAppliance();
  }
  static void BuyAll(Kind kind, int level) {
    for (int row = 0; UpgradeManager::StoredLevel(kind, kCity, row); ++row) Buy(kind, row, level);
  }
  static void Decorate(int item, int level) { UpgradeManager::Exterior(kCity, item)->upgradeLevel = level; }
  // The street's first levels, as many as given, won with three stars.
  static void ThreeStars(int levels) {
    for (int i = 0; i < levels; ++i)
      Global::starsAchievedPerLevel[static_cast<std::size_t>(kCity * Global::totalLevelsPerCity[kCity] + i)] = 3;
  }
};

struct Case {
  int mission;
  std::function<void()> short_, reach;
};

TEST_F(TacoMissionTest, EveryMissionCompletesAtItsTargetAndNotBefore) {
  const Case cases[] = {
      {1, [] { Buy(Kind::kAppliance, kHardShellMakers, 1); }, [] { Buy(Kind::kAppliance, kHardShellMakers, 2); }},
      {2, [] { Global::NoOfHardShellserved.Set(59); }, [] { Global::NoOfHardShellserved.Set(60); }},
      {3, [] { Buy(Kind::kAppliance, kBowlMakers, 1); }, [] { Buy(Kind::kAppliance, kBowlMakers, 2); }},
      {4, [] { Global::NoOfBowlTacoserved.Set(49); }, [] { Global::NoOfBowlTacoserved.Set(50); }},
      {5, [] { Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet.Set(4); },
       [] { Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet.Set(5); }},
      {6, [] {}, [] { Global::isCollectTipFromEveryCustomerInTacoStreet = true; }},
      // The guacamole rush is looked at when its five-second window closes.
      {7,
       [] {
         Global::TotalNoOfGlucamoleServedin5Second = 2;
         MissionSystemManager::CheckTimedServe("Serve3dishesWithGlucamolein5secondsinTaco");
       },
       [] {
         Global::TotalNoOfGlucamoleServedin5Second = 3;
         MissionSystemManager::CheckTimedServe("Serve3dishesWithGlucamolein5secondsinTaco");
       }},
      {8,
       [] {
         BuyAll(Kind::kAppliance, 1);
         Buy(Kind::kAppliance, kEmpanadaOven, 0);
       },
       [] { Buy(Kind::kAppliance, kEmpanadaOven, 1); }},
      {9,
       [] {
         for (int item = 0; item < 5; ++item) Decorate(item, 1);
       },
       [] { Decorate(5, 1); }},
      {10, [] { Buy(Kind::kAppliance, kChipsMaker, 1); }, [] { Buy(Kind::kAppliance, kChipsMaker, 2); }},
      {11, [] { Buy(Kind::kAppliance, kChipsBasket, 1); }, [] { Buy(Kind::kAppliance, kChipsBasket, 2); }},
      {12, [] { Global::NoOfGlucomoleAndChipsServed.Set(39); }, [] { Global::NoOfGlucomoleAndChipsServed.Set(40); }},
      {13, [] { Global::NoOfSalsaAndChipsServed.Set(39); }, [] { Global::NoOfSalsaAndChipsServed.Set(40); }},
      {14, [] { Global::NoOfBeansAndChipsServed.Set(39); }, [] { Global::NoOfBeansAndChipsServed.Set(40); }},
      {15, [] { Buy(Kind::kAppliance, kRiceMaker, 1); }, [] { Buy(Kind::kAppliance, kRiceMaker, 2); }},
      {16, [] { Buy(Kind::kAppliance, kEmpanadaOven, 1); }, [] { Buy(Kind::kAppliance, kEmpanadaOven, 2); }},
      {17,
       [] {
         Global::NoOfCustomersServedIn7SecondsTaco.Set(3);
         MissionSystemManager::CheckTimedServe("Serve4CustomerIn7SecondsTaco");
       },
       [] {
         Global::NoOfCustomersServedIn7SecondsTaco.Set(4);
         MissionSystemManager::CheckTimedServe("Serve4CustomerIn7SecondsTaco");
       }},
      {18,
       [] {
         BuyAll(Kind::kAppliance, 3);
         Buy(Kind::kAppliance, kEmpanadaOven, 2);
       },
       [] { Buy(Kind::kAppliance, kEmpanadaOven, 3); }},
      {19,
       [] {
         for (int item = 0; item < 11; ++item) Decorate(item, 3);
         Decorate(10, 2);
       },
       [] { Decorate(10, 3); }},
      {20, [] { ThreeStars(14); }, [] { ThreeStars(15); }},
  };
  for (const Case& c : cases) {
    c.short_();
    MissionSystemManager::CheckMissions();
    EXPECT_FALSE(Mission(c.mission).isUnlocked) << "mission " << c.mission << " one short";
    c.reach();
    MissionSystemManager::CheckMissions();
    EXPECT_TRUE(Mission(c.mission).isUnlocked) << "mission " << c.mission;
  }
}

// A three-star win past the street's first fifteen levels counts for nothing.
TEST_F(TacoMissionTest, ThreeStarsPastTheFirstLevelsDoNotCount) {
  ThreeStars(14);
  Global::starsAchievedPerLevel[static_cast<std::size_t>(kCity * Global::totalLevelsPerCity[kCity] + 20)] = 3;
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Mission(20).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
