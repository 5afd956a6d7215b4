// The barbecue street's missions, each brought one step short of its target
// and then completed: the upgrade missions by rows the player has bought, the
// counted ones by their counters, and the tip and burst missions by play.

#include <functional>

#include "kitchens/barbecue/bbq_play_fixture.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/street_missions_fixture.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "state/stored_counters.h"

namespace kalvette::testing {
namespace {

class BbqMissionTest : public BbqPlayTest, public StreetMissionSteps<kCity> {
 protected:
  void SetUp() override {
    BbqPlayTest::SetUp();
    Global::cityID = kCity;
    Global::isCollectTipFromEveryCustomerInBBQ = false;
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }

  static void Chops(int n) { Global::NoOfBBQPorkChopServed.Set(n); }
};

using Case = MissionCase;

TEST_F(BbqMissionTest, EveryCountedMissionCompletesAtItsTargetAndNotBefore) {
  const int appliances = 7;
  const Case cases[] = {
      {3, [] { Chops(49); }, [] { Chops(50); }, 49},
      {4, [] { Buy(Kind::kAppliance, 0, 1); }, [] { Buy(Kind::kAppliance, 0, 2); }, 1},
      {5,
       [] {
         BuyAll(Kind::kAppliance, 1);
         Buy(Kind::kAppliance, 6, 0);
       },
       [] { Buy(Kind::kAppliance, 6, 1); }, appliances - 1},
      {6,
       [] {
         Buy(Kind::kIngredient, 0, 1);
         Buy(Kind::kIngredient, 1, 1);
         Buy(Kind::kProduct, 0, 1);
         Buy(Kind::kProduct, 1, 1);
         Buy(Kind::kProduct, 2, 1);
       },
       [] { Buy(Kind::kIngredient, 9, 1); }, 5},
      {8, [] { DecorateFirst(4, 1); }, [] { Decorate(13, 1); }, 4},
      {9, [] { Chops(149); }, [] { Chops(150); }, 149},
      {10,
       [] {
         Decorate(11, 1);
         Decorate(13, 3);
       },
       [] { Decorate(11, 2); }, 1},
      {11, [] { Buy(Kind::kAppliance, 4, 1); }, [] { Buy(Kind::kAppliance, 4, 2); }, 1},
      {13, [] { Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ.Set(4); },
       [] { Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ.Set(5); }, 4},
      {14, [] { Chops(399); }, [] { Chops(400); }, 399},
      {15,
       [] {
         BuyAll(Kind::kAppliance, 2);
         Buy(Kind::kAppliance, 3, 1);
       },
       [] { Buy(Kind::kAppliance, 3, 2); }, appliances - 1},
      // The cowboy hat and the jukebox are up already.
      {16, [] { DecorateFirst(2, 2); }, [] { Decorate(2, 2); }, 4},
      {19,
       [] {
         BuyAll(Kind::kAppliance, 3);
         Buy(Kind::kAppliance, 5, 2);
       },
       [] { Buy(Kind::kAppliance, 5, 3); }, appliances - 1},
      {20, [] { DecorateFirst(3, 3); }, [] { Decorate(11, 3); }, 4},
  };
  ExpectEachCompletesAtItsTarget(cases);
  // The appliance missions ask for every appliance the street has, whatever the document says.
  EXPECT_EQ(Mission(5).targetProgress, appliances);
  EXPECT_EQ(Mission(19).targetProgress, appliances);
}

TEST_F(BbqMissionTest, ATipFromEveryCustomerOfTheLevelCompletesTheTipMission) {
  Global::BBQGrilledCornUnlock.Set(1);
  PlayLevel(3, "222", true);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  GrillChop();
  Tap("PorkChopsPlatesChunk");
  Drag("PorkChops_Cooked", "Chop plate 0");
  Drag("GrilledCorn_0", "Chop plate 0");
  Drag("Chop plate 0", customer->name);
  ASSERT_GT(CustomerHandler::instance()->customerDetails[0]->tipAmount, 0);
  // One of the level's two customers has tipped.
  EXPECT_FALSE(Mission(2).isUnlocked);

  driver.Wait(60);
  customer = Customer();
  ASSERT_TRUE(customer);
  Drag("MashedPotato_0", "Side Tray 0");
  Drag("Side Tray 0", customer->name);
  EXPECT_TRUE(Mission(2).isUnlocked);
}

// Each burst the kitchen counts is checked when its window closes: short of
// the target the count starts over, at the target the mission is done.
TEST_F(BbqMissionTest, TheKitchensBurstsCompleteTheirMissionsWhenTheirWindowsClose) {
  struct Burst {
    int product;
    int* counter;
    int mission;
    double seconds;
  };
  const Burst bursts[] = {
      {223, &Global::noOfBBQPork_N_ZucchiniServedIn10Seconds, 7, 10},
      {bbq::kRb, &Global::noOfBBQRootBeersServe3In6Seconds, 12, 6},
      {bbq::kCd, &Global::noOfBBQCornDogsServe3In6Seconds, 17, 6},
      {bbq::kMc, &Global::noOfBBQMac_N_CheeseServe3In6Seconds, 18, 6},
  };
  for (const Burst& b : bursts) {
    // A fresh level for each, so its waiting customer never runs out of patience.
    PlayLevel(3, "217", true);
    for (int i = 0; i < 2; ++i) Kitchen().CountChallenges(b.product);
    driver.Wait(b.seconds + 0.5);

    EXPECT_FALSE(Mission(b.mission).isUnlocked) << "mission " << b.mission;
    EXPECT_EQ(*b.counter, 0) << "mission " << b.mission << ": the count did not start over";
    for (int i = 0; i < 3; ++i) Kitchen().CountChallenges(b.product);
    driver.Wait(b.seconds + 0.5);
    EXPECT_TRUE(Mission(b.mission).isUnlocked) << "mission " << b.mission;
  }
}

}  // namespace
}  // namespace kalvette::testing
