// The sandwich street's missions, each brought one step short of its target
// and then completed: the upgrade missions by rows the player has bought,
// the counted ones by their counters, the flags by what the kitchen raises.

#include <functional>

#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/street_missions_fixture.h"
#include "kitchens/street_play_fixture.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {
using namespace sandwich;

// Drives the street's missions without playing a level: steps write straight to bought rows,
// global counters and flags, and the missions are then judged on that state. A table pairs a step
// that stops short with one that reaches the target, and the inherited helper takes the whole
// table. Setup loads the balance document and selects the city before a test body touches any of
// this.
class SandwichMissionTest : public StreetPlayTest, public StreetMissionSteps<kCity> {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    // The index is the mission number less one, so 19 is mission 20, the highest in the table
    // below. An assert stops the test here, before a lookup could fail.
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }
};

using Case = MissionCase;

TEST_F(SandwichMissionTest, EveryMissionCompletesAtItsTargetAndNotBefore) {
  // Each row holds the mission number, the step that stops short and the step that completes it.
  // Mission 3, for example, is held at 149 dishes and then set to 150. Flag missions have an empty
  // first step, since a flag has nothing between unset and set.
  const Case cases[] = {
      {1, [] { Buy(Kind::kAppliance, kPlates, 1); }, [] { Buy(Kind::kAppliance, kPlates, 2); }},
      {3, [] { Global::NoOfMainDishesServedInSandwichStreet.Set(149); },
       [] { Global::NoOfMainDishesServedInSandwichStreet.Set(150); }},
      {4, [] { Buy(Kind::kAppliance, kGrills, 1); }, [] { Buy(Kind::kAppliance, kGrills, 2); }},
      {5, [] { Global::noOfKidServedInSandwichStreetALevel = 2; },
       [] { Global::noOfKidServedInSandwichStreetALevel = 3; }},
      {6,
       [] {
         // Every appliance goes to 1 first and the soup pot then back to 0, leaving a single row
         // short. In the other order BuyAll would raise the pot again.
         BuyAll(Kind::kAppliance, 1);
         Buy(Kind::kAppliance, kSoupPot, 0);
       },
       [] { Buy(Kind::kAppliance, kSoupPot, 1); }},
      {7, [] { Decorate(2, 1); }, [] { Decorate(2, 2); }},
      {8, [] {}, [] { Global::isSandwichMadewithAllIngredients = true; }},
      {9, [] { Buy(Kind::kIngredient, RowOf(kOnion), 1); }, [] { Buy(Kind::kIngredient, RowOf(kOnion), 2); }},
      {10, [] { Global::NoOfSandwichWithCheesServedInSandwichStreet.Set(59); },
       [] { Global::NoOfSandwichWithCheesServedInSandwichStreet.Set(60); }},
      {12, [] {}, [] { Global::is4CoinsPickedInASec = true; }},
      {13, [] { Global::noOfCookiesServed.Set(39); }, [] { Global::noOfCookiesServed.Set(40); }},
      {14,
       [] {
         BuyAll(Kind::kAppliance, 2);
         Buy(Kind::kAppliance, kColaMachine, 1);
       },
       [] { Buy(Kind::kAppliance, kColaMachine, 2); }},
      {15, [] { Global::totalNoOfDrinksServedInSandwichStreet.Set(79); },
       [] { Global::totalNoOfDrinksServedInSandwichStreet.Set(80); }},
      {16, [] {}, [] { Global::isdifferentDishesOnTableTop = true; }},
      {17, [] { Decorate(9, 1); }, [] { Decorate(9, 2); }},
      {20,
       [] {
         // Items 0 to 9 are raised here, so item 10 is the one the completing step adds.
         for (int item = 0; item < 10; ++item) Decorate(item, 1);
         Decorate(9, 1);
       },
       [] { Decorate(10, 3); }},
  };
  ExpectEachCompletesAtItsTarget(cases);
}

// The bench's mission is also met by the sign raised as far.
TEST_F(SandwichMissionTest, TheSignRaisedAsFarAsTheBenchMeetsItsMission) {
  // Item 2, which the table raises for mission 7, is left alone, so the unlock has to come from
  // item 3.
  Decorate(3, 2);
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(Mission(7).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
