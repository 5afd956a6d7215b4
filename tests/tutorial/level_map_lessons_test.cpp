// The pasta street's level map leads to the first level, and once it is won,
// to the second; the hand points at the stop to tap.

#include <gtest/gtest.h>

#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class LevelMapLessons : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.offline = true;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::IsDemoLevelCompleted.Set(true);
  }
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
  void OpenLevelMap() {
    Global::cityID = 0;
    Global::loadLevelSelectionScreen = true;
    platform::SceneManager::Load("City1");
    driver.Wait(2);
    ASSERT_TRUE(driver.Find("Level_1")) << driver.Tree();
  }
  int Step() const { return OnBoarding::Instance() ? OnBoarding::Instance()->currentBoardingID : -1; }
  // Taps where the hand points.
  void FollowHand() {
    const auto hand = GuideFigure::Instance()->Pointer();
    ASSERT_TRUE(hand.has_value()) << "no hand on step " << Step();
    driver.TouchAt(hand->from, true);
    driver.TouchAt(hand->from, false);
    driver.Wait(0.5);
  }

  playtest::Driver driver;
};

TEST_F(LevelMapLessons, ANewPlayerIsShownTheRoadAndTheFirstStop) {
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel1);
  std::string error;
  ASSERT_TRUE(driver.Tap("Canvas_OnBoarding/TapAnywhere", &error)) << error;
  driver.Wait(1.5);
  ASSERT_EQ(Step(), LevelSelectionTapLevel1Again);
  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand.has_value());
  const platform::Node* stop = driver.Find("Canvas_LevelSelect/LevelSelectScreen/Board/Level_1");
  ASSERT_NE(stop, nullptr);
  const glm::vec4 r = platform::inspect::Inspect(*stop).rect;
  EXPECT_TRUE(hand->from.x > r.x && hand->from.x < r.x + r.z && hand->from.y > r.y && hand->from.y < r.y + r.w)
      << "the hand points at the first stop";
  FollowHand();
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone.Get());
}

TEST_F(LevelMapLessons, AfterTheFirstWinTheHandPointsAtTheSecondStop) {
  Global::starsAchievedPerLevel[0] = 2;
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel2);
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone.Get()) << "the first stop is known by now";
  FollowHand();
  EXPECT_TRUE(Global::isLetsStartCookingOnBoardingDone.Get());
}

}  // namespace
}  // namespace kalvette::testing
