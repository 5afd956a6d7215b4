// The taco street's missions, each brought one step short of its target and
// then completed: the upgrade missions by rows the player has bought, the
// counted ones by their counters, the flags by what the kitchen raises.

#include <functional>

#include "kitchens/street_missions_fixture.h"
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
using namespace taco;

// Joins the playable street with the mission steps bound to kCity, so one test body can set up
// purchases and counters and then read the resulting mission.
class TacoMissionTest : public StreetPlayTest, public StreetMissionSteps<kCity> {
 protected:
  // The base set-up runs first, then the balance document is loaded and the city chosen. A fatal
  // assertion here makes GoogleTest skip the test body, so no case runs on missing data.
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }
};

using Case = MissionCase;

TEST_F(TacoMissionTest, EveryMissionCompletesAtItsTargetAndNotBefore) {
  // Each row holds a mission number, a step that stops just short and a step that reaches the
  // target. Mission 2, for example, is set to 59 and then 60. The lambdas capture nothing and do
  // not run while the table is built, so rows cannot disturb each other here.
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
         // Setting the counter is only half the step: the timed check must follow, under the same
         // name in both lambdas. Two dishes fall short and three reach the target.
         Global::TotalNoOfGlucamoleServedin5Second = 2;
         MissionSystemManager::CheckTimedServe("Serve3dishesWithGlucamolein5secondsinTaco");
       },
       [] {
         Global::TotalNoOfGlucamoleServedin5Second = 3;
         MissionSystemManager::CheckTimedServe("Serve3dishesWithGlucamolein5secondsinTaco");
       }},
      {8,
       [] {
         // Order matters: the oven is put back to 0 after everything is bought at 1. The other way
         // round, the bulk purchase would raise the oven too and leave nothing for the second
         // step.
         BuyAll(Kind::kAppliance, 1);
         Buy(Kind::kAppliance, kEmpanadaOven, 0);
       },
       [] { Buy(Kind::kAppliance, kEmpanadaOven, 1); }},
      {9,
       [] {
         // Items 0 to 4 get level 1, leaving item 5 as the only one the second step adds.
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
         // The loop takes items 0 to 10 to level 3, then item 10 drops back to 2, so a single
         // upgrade separates the two steps.
         for (int item = 0; item < 11; ++item) Decorate(item, 3);
         Decorate(10, 2);
       },
       [] { Decorate(10, 3); }},
      {20, [] { ThreeStarsFirst(14); }, [] { ThreeStarsFirst(15); }},
  };
  ExpectEachCompletesAtItsTarget(cases);
}

// A three-star win past the street's first fifteen levels counts for nothing.
TEST_F(TacoMissionTest, ThreeStarsPastTheFirstLevelsDoNotCount) {
  // Fourteen is one short of mission 20's fifteen, so the extra win below would complete it if it
  // counted.
  ThreeStarsFirst(14);
  Global::starsAchievedPerLevel[static_cast<std::size_t>(kCity * Global::totalLevelsPerCity[kCity] + 20)] = 3;
  // The stars were written straight into the array, so the missions are checked explicitly before
  // the flag is read.
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Mission(20).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
