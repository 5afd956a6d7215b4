// A player who meets the daily quests is shown their button on the level map
// and then toured round the panel; the quests count once the tour is over. A
// tour broken off by the back key comes again with the next opening.

#include <gtest/gtest.h>

#include "quests/daily_quest_document.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/connectivity.h"
#include "state/stored_progress.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class DailyQuestTour : public LevelMapFixture {
 protected:
  void SetUp() override {
    LevelMapFixture::SetUp();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);  // quests need the network
    for (const auto* done :
         {&Global::isWelcomingOnBoardingDone, &Global::isLetsStartCookingOnBoardingDone,
          &Global::isLevelUpOnBoardingDone, &Global::isAchievementOnBoardingDone, &Global::isMissionOnBoardingDone,
          &Global::isUpgradeScreenOnBoardingDone, &Global::isExteriorUpgradeOnBoardingDone}) {
      done->Set(true);
    }
    // Far enough into the first street for the quests.
    for (int level = 0; level < 10; ++level) Global::starsAchievedPerLevel[static_cast<std::size_t>(level)] = 3;
    Global::latestLevelUnlocked[0] = 11;
    Global::isDailyQuestEnabledFromServer = true;
    Global::isDailyQuestEnabledFromSwrve = true;
    DailyQuestServerHandler::EnsureLoaded();
    DailyQuestManager::checkQuestEnabledOrNot();
    ASSERT_TRUE(DailyQuestManager::isDailyQuestEnabled());
  }
  void TearDown() override {
    Global::isDailyQuestEnabledFromSwrve = false;
    Connectivity::SetReachability(NetworkReachability::NotReachable);
    LevelMapFixture::TearDown();
  }
  DailyQuestUIHandler& Panel() { return *DailyQuestUIHandler::Instance(); }
  void ToStep(int step) {
    for (int i = 0; i < 40 && Step() != step; ++i) driver.Wait(0.1);
    ASSERT_EQ(Step(), step);
  }
};

TEST_F(DailyQuestTour, TheButtonThenEachPartOfThePanelAndTheQuestsCount) {
  // The map opens at the latest level, far from the first.
  Global::cityID = 0;
  Global::loadLevelSelectionScreen = true;
  platform::SceneManager::Load("City1");
  driver.Wait(2);
  ASSERT_EQ(Screen(), StateID::LevelSelectionState);
  ASSERT_EQ(Step(), dailyQuestEnable);
  EXPECT_FALSE(Global::isDailyQuestGeneralOnBoardingDone.Get());
  FollowHand();
  ASSERT_TRUE(Panel().isUIActive);
  ToStep(dailyQuestScroller);

  // A tap moves the tour on; so does waiting.
  TapAnywhere();
  ToStep(dailyQuestRewardSection);
  driver.Wait(7);
  ToStep(dailyQuestGrandRewardSection);

  // The back key closes the panel: the tour is broken off, and the map is free.
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(Panel().isUIActive);
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_FALSE(Global::isDailyQuestGeneralOnBoardingDone.Get());

  // Opened again, the panel is toured from the start.
  Tap("DailyQuestButton");
  ToStep(dailyQuestScroller);
  for (int step : {dailyQuestScroller, dailyQuestRewardSection, dailyQuestGrandRewardSection, dailyQuestTimer}) {
    ToStep(step);
    EXPECT_TRUE(GuideFigure::Instance()->Pointer().has_value()) << "the hand shows the part, on step " << step;
    TapAnywhere();
  }
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_TRUE(Global::isDailyQuestGeneralOnBoardingDone.Get());
  EXPECT_TRUE(Panel().isUIActive) << "the panel stays open for the player";
}

}  // namespace
}  // namespace kalvette::testing
