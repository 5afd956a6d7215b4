// The pasta street's level map leads to the first level, and once it is won,
// to the second; the hand points at the stop to tap.

#include <gtest/gtest.h>

#include "platform/inspect.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class LevelMapLessons : public LevelMapFixture {};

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
