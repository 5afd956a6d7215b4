// The check driver, the burst checks and the claim, on a small document: a
// mission counts only its own street, a pass never cuts a burst short, a done
// mission keeps what it shows, and a claim pays once, at once.

#include <gtest/gtest.h>

#include <memory>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "missions/mission_fixture.h"
#include "missions/mission_system_manager.h"
#include "state/analytics_context.h"
#include "state/level_counters.h"
#include "state/player_prefs_x.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

class MissionChecksTest : public MissionTest {
 protected:
  MissionChecksTest() {
    // The timed checks below are rows of the breakfast and fish-and-chips streets.
    if (!Street::Of(0) || !Street::At(7).Bursts() || !Street::At(11).Bursts()) {
      RegisterStreets();
      addedStreet = true;
    }
    nlohmann::json document;
    AddList(document, "Missions", 18);
    AddList(document, "Breakfast_Missions", 3);
    AddList(document, "FishAndChips_Missions", 12);
    NewMissionManager::ParsingJsonMissionData(document.dump());
    Global::noOfCoffeeServedIn3Seconds = 0;
    Global::noOfCoffeeServedIn5Seconds = 0;
  }
  ~MissionChecksTest() override {
    if (addedStreet) Street::RemoveAll();
    Global::noOfCoffeeServedIn3Seconds = 0;
    Global::noOfCoffeeServedIn5Seconds = 0;
    Global::noOfBreakfastCustomerServeIn1Seconds = 0;
  }
  // The pasta street's quick-coffee mission, asking for three.
  NewMissionManager::MissionUI& QuickCoffee() {
    At(0, 11).targetProgress = 3;
    return At(0, 11);
  }
  bool addedStreet = false;
};

TEST_F(MissionChecksTest, ACountedMissionShowsItsCountThenCompletesWithTheHint) {
  Global::totalNoOfRedPastaServed.Set(4);
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(At(0, 0).isUnlocked);
  EXPECT_EQ(At(0, 0).currentProgress, 4);
  EXPECT_EQ(VX_Data::GetInt("MissionCurrentProgress11"), 4);
  EXPECT_FALSE(Global::showOnBoardingForMissions.Get());

  Global::totalNoOfRedPastaServed.Set(9);  // one short of the target of 10
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(At(0, 0).isUnlocked);
  Global::totalNoOfRedPastaServed.Set(10);
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(At(0, 0).isUnlocked);
  EXPECT_EQ(At(0, 0).currentProgress, 10);
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsUnlocked11"));
  EXPECT_TRUE(Global::showOnBoardingForMissions.Get());
  EXPECT_EQ(Global::missionName, "Missions 1");
  EXPECT_EQ(Global::missionID, 1);
}

TEST_F(MissionChecksTest, PlayInAnotherStreetMovesNoPastaMission) {
  Global::totalNoOfRedPastaServed.Set(50);
  Global::cityID = 7;
  Global::isGamePlayState = true;
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(At(0, 0).isUnlocked);
  EXPECT_EQ(At(0, 0).currentProgress, 0);

  // A serve the waffle street counts for the breakfast street's burst does not count there.
  Global::cityID = 8;
  Global::noOfBreakfastCustomerServeIn1Seconds = 9;
  MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastCustomerServeIn1Seconds");
  EXPECT_FALSE(At(7, 1).isUnlocked);
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 0);
  Global::cityID = 7;
  Global::noOfBreakfastCustomerServeIn1Seconds = 20;
  MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastCustomerServeIn1Seconds");
  EXPECT_TRUE(At(7, 1).isUnlocked);
}

TEST_F(MissionChecksTest, ABurstWindowClosesOnlyWhenItsCheckRuns) {
  NewMissionManager::MissionUI& quick = QuickCoffee();
  Global::isGamePlayState = true;
  // Two coffees in the window: a pass after a serve leaves the window open.
  Global::noOfCoffeeServedIn3Seconds = 2;
  MissionSystemManager::CheckMissions();
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 2);
  EXPECT_FALSE(quick.isUnlocked);
  // The window's own check closes it short of the target.
  MissionSystemManager::ChecknoOfCoffeeServedIn3Seconds();
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 0);
  EXPECT_FALSE(quick.isUnlocked);
  EXPECT_EQ(quick.currentProgress, 0);

  // The third coffee inside a window completes at the next pass, and the counter stands.
  Global::noOfCoffeeServedIn3Seconds = 3;
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(quick.isUnlocked);
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsUnlocked112"));
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 3);
  // Outside a level the driver leaves the bursts alone.
  Global::isGamePlayState = false;
  Global::noOfCoffeeServedIn5Seconds = 99;
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(At(0, 12).isUnlocked);
}

TEST_F(MissionChecksTest, ALaterBurstLeavesADoneMissionAsItIs) {
  NewMissionManager::MissionUI& quick = QuickCoffee();
  Global::noOfCoffeeServedIn3Seconds = 3;
  MissionSystemManager::ChecknoOfCoffeeServedIn3Seconds();
  ASSERT_TRUE(quick.isUnlocked);
  EXPECT_EQ(quick.currentProgress, 3);
  Global::noOfCoffeeServedIn3Seconds = 1;
  MissionSystemManager::ChecknoOfCoffeeServedIn3Seconds();
  EXPECT_EQ(quick.currentProgress, 3);
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 0);

  // The fish-and-chips kitchen's cod burst, seen again after the mission is done.
  Global::cityID = 11;
  MissionSystemManager::CheckTimedServe("Serve3CodIn5Seconds");
  ASSERT_TRUE(At(11, 11).isUnlocked);
  EXPECT_EQ(At(11, 11).currentProgress, 120);
  MissionSystemManager::CheckTimedServe("Serve3CodIn5Seconds");
  EXPECT_EQ(At(11, 11).currentProgress, 120);
}

TEST_F(MissionChecksTest, AClaimPaysOnceAtTheClaim) {
  GameManager::SetTC(50);
  const int xpBefore = PlayerExperience::PX();
  EXPECT_FALSE(MissionSystemManager::ClaimMissionReward(0)) << "not done yet";
  EXPECT_EQ(GameManager::TC(), 50);

  Global::totalNoOfRedPastaServed.Set(10);
  MissionSystemManager::CheckMissions();
  ASSERT_TRUE(At(0, 0).isUnlocked);
  EXPECT_TRUE(MissionSystemManager::ClaimMissionReward(0));
  EXPECT_EQ(GameManager::TC(), 150);
  EXPECT_EQ(Global::totalCoinsCollectedByCompletingTask.Get(), 100);
  EXPECT_NE(PlayerExperience::PX(), xpBefore);
  EXPECT_FALSE(MissionSystemManager::ClaimMissionReward(0)) << "a second claim";
  EXPECT_FALSE(MissionSystemManager::ClaimMissionReward(40)) << "no such mission";
  EXPECT_EQ(GameManager::TC(), 150);

  // The game is closed right after the tap and started again.
  Restart();
  NewMissionManager::LoadMission(0);
  EXPECT_TRUE(At(0, 0).isClaimed);
  EXPECT_EQ(GameManager::TC(), 150);
  EXPECT_FALSE(MissionSystemManager::ClaimMissionReward(0));
  EXPECT_EQ(GameManager::TC(), 150);
}

}  // namespace
}  // namespace kalvette::testing
