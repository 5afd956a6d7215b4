// The city map's lessons, followed by touches: a new player who did not start
// with the demo is welcomed, taken to the first street's card and its
// statistics screen, and into the street; the daily bonus is explained the
// first time it can be claimed. Stray touches and the back key never leave
// the player stuck.

#include <gtest/gtest.h>

#include "map/city_selection_state.h"
#include "platform/clock.h"
#include "platform/inspect.h"
#include "platform/services.h"
#include "shell/localization.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "tutorial/level_map_fixture.h"
#include "tutorial/panel_cover.h"

namespace kalvette::testing {
namespace {

class CityMapLessons : public LevelMapFixture {
 protected:
  void SetUp() override {
    LevelMapFixture::SetUp();
    Global::IsDemoLevelCompleted.Set(false);
    Global::isDemoLevelEnabled = false;
  }
  void TearDown() override {
    Global::isDemoLevelEnabled = true;
    Global::dailyEarningsFactorFromSwrve = 0;
    LevelMapFixture::TearDown();
  }
  void OpenCityMap() {
    StoreProgressArrays();
    platform::SceneManager::Load("MainMenu");
    driver.Wait(1.5);
    ASSERT_EQ(Screen(), StateID::CitySelectionState);
  }
};

TEST_F(CityMapLessons, ANewPlayerIsLedFromTheWelcomeIntoTheFirstStreet) {
  OpenCityMap();
  ASSERT_EQ(Step(), welcomeToKalvette);
  EXPECT_TRUE(TutorialStepRunning());
  // Nothing on screen to press: the words say that a tap goes on, and leave the streets' cards in view.
  const platform::Node* hint = driver.Find("Step" + std::to_string(welcomeToKalvette) + "/Bubble/TapHint");
  ASSERT_NE(hint, nullptr) << "the welcome does not say how to go on";
  EXPECT_EQ(platform::inspect::Inspect(*hint).text, Localization::Get("guideTapToGoOn"));
  EXPECT_FALSE(platform::inspect::Inspect(*hint).text.empty());
  driver.Wait(1);
  TapAnywhere();
  ASSERT_EQ(Step(), ourFirstStop);

  // Another card and the back key: the map stays, and so does the lesson.
  Tap("City_2");
  driver.Back();
  driver.Wait(1);
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_EQ(Step(), ourFirstStop);
  EXPECT_FALSE(driver.Find("CityLockedPopUp/Window")) << "the locked card waits for the lesson";

  FollowHand();
  ASSERT_TRUE(driver.Find("StatScreen/Window"));
  driver.Wait(1.2);
  ASSERT_EQ(Step(), statsOnBoarding);
  EXPECT_FALSE(Global::isWelcomingOnBoardingDone.Get()) << "done only once the street is reached";

  // The back key waits for the play button; a new player has no upgrade buttons yet.
  driver.Back();
  EXPECT_FALSE(driver.Find("StatScreen/Window/Content/KitchenButton"));
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Find("StatScreen/Window")) << "the screen stays";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_EQ(Step(), statsOnBoarding);

  FollowHand();
  driver.Wait(3);
  EXPECT_EQ(Global::cityID, 0);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState) << "the first street's level map opens";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

// The statistics lesson's words speak of the levels by stars and of the upgrades: on a squarer screen as on a
// wide one, its panel and the guide leave those rows in view.
TEST_F(CityMapLessons, TheStatisticsLessonLeavesTheStarsAndTheUpgradesInViewAtEveryShape) {
  for (const glm::ivec2 shape : {glm::ivec2{960, 720}, glm::ivec2{800, 600}, glm::ivec2{1280, 720}}) {
    SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
    driver.Stop();
    ResetRun();
    size = shape;
    StartGame();
    Global::IsDemoLevelCompleted.Set(false);
    OpenCityMap();
    driver.Wait(1);
    TapAnywhere();
    FollowHand();
    driver.Wait(1.2);
    ASSERT_EQ(Step(), statsOnBoarding);
    const platform::Node* screen = platform::FindNode("StatScreen");
    ASSERT_TRUE(screen);
    EXPECT_EQ(CoveredByPanel(statsOnBoarding, *screen,
                             {"Window/Content/StarRow0", "Window/Content/StarRow1", "Window/Content/StarRow2",
                              "Window/Content/StarRow3", "Window/Content/Kitchen", "Window/Content/PriceIncrease",
                              "Window/Content/TimeDecrease", "Window/Content/Missions", "Window/Content/Achievements",
                              "Window/Content/Exterior", "Window/Content/ExtraCustomer", "Window/Content/WaitTime",
                              "Window/Content/TipTime", "Window/Content/TipAmount"}),
              std::vector<std::string>{});
  }
}

// Closing the statistics screen before its words show ends the lesson; the
// map is free again, and the next visit to it welcomes the player again.
TEST_F(CityMapLessons, TheStatisticsScreenClosedEarlyEndsTheLesson) {
  OpenCityMap();
  driver.Wait(1);
  TapAnywhere();
  FollowHand();
  Tap("StatScreen/Window/CloseButton");
  driver.Wait(1.5);
  EXPECT_FALSE(driver.Find("StatScreen/Window"));
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(Global::isWelcomingOnBoardingDone.Get());
  OpenCityMap();
  EXPECT_EQ(Step(), welcomeToKalvette);
}

TEST_F(CityMapLessons, TheDailyBonusIsExplainedTheFirstTimeItWaits) {
  Global::isWelcomingOnBoardingDone.Set(true);
  Global::dailyEarningsFactorFromSwrve = 1;
  for (int level = 0; level < 5; ++level) Global::starsAchievedPerLevel[static_cast<std::size_t>(level)] = 3;
  Global::SaveStarsAchievedPerLevel();
  OpenCityMap();
  // The countdown began two days ago: the opening finds it over.
  Global::dailyBonusTimer[0] =
      Global::DateText(platform::Services::Clock().LocalNow() - platform::TimeSpan(2, 0, 0, 0));
  Global::SaveDailyBonus(0);
  Tap("City_1");
  driver.Wait(0.5);
  ASSERT_TRUE(driver.Find("DailyBonusClaimButton")) << "the bonus waits";
  ASSERT_EQ(Step(), statsEarningInfo);
  FollowHand();
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_TRUE(Global::isStatEarningInfoOnBoardingDone.Get());
  EXPECT_FALSE(driver.Find("DailyBonusClaimButton")) << "the bonus was claimed";
}

// The celebrity chef's words on the map never run out: each waits for a tap
// anywhere, and the recipe book's words wait for the book too.
TEST_F(CityMapLessons, TheGuestChefsWordsWaitForATapAndTheBook) {
  Global::isWelcomingOnBoardingDone.Set(true);
  OpenCityMap();
  OnBoarding& guide = *OnBoarding::Instance();
  guide.DisplayInGameOnBoarding(quilloHelloChef);
  driver.Wait(20);
  ASSERT_EQ(Step(), quilloHelloChef) << "no time-out";
  TapAnywhere();
  driver.Wait(0.5);
  ASSERT_EQ(Step(), QuilloWelcome2ZBK);
  driver.Wait(1);
  TapAnywhere();
  driver.Wait(0.1);
  ASSERT_EQ(Step(), Quillocookbook);
  EXPECT_TRUE(TutorialStepRunning());
  TapAnywhere();  // before the book shows: kept
  EXPECT_EQ(Step(), Quillocookbook);
  driver.Wait(1.2);
  EXPECT_EQ(Step(), QuilloTapOnMyIcon);
  EXPECT_FALSE(guide.cookbookIconEnbled);

  guide.DisplayInGameOnBoarding(QuilloReminder);
  driver.Wait(20);
  ASSERT_EQ(Step(), QuilloReminder);
  TapAnywhere();
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(TutorialStepRunning());
}

}  // namespace
}  // namespace kalvette::testing
