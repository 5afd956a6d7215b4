// The space street's result screen: the guide's word on the first result,
// taken with a tap, and the street's prize once every level has three stars.

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/result_fixture.h"
#include "platform/scene.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/guide_figure.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

constexpr int kSpace = 14;
constexpr int kResultStep = 272;

class SpaceResultTest : public GuidedResultTest {
 protected:
  void SetUp() override {
    GuidedResultTest::SetUp();
    Global::IsSpaceStreetLevelResultBoardingDone.Set(true);
    Global::IsSpaceStreetAllLevelsCompleted.Set(false);
  }

  // Ends level `number` of the space street with `stars` stars lit.
  void EndSpaceLevel(int number, int stars) {
    GameManager& level = *GameManager::instance();
    Global::cityID = kSpace;
    Global::levelNumber = number;
    GameManager::levelNumber = First() + number - 1;
    GameManager::score = stars > 0 ? LevelData::levelTarget[stars - 1] : 0;
    GameManager::coinsCollected = GameManager::score;
    level.goldStar.clear();
    for (int i = 0; i < 3; ++i) {
      platform::Node& star = platform::CreateNode("GoldStar" + std::to_string(i + 1), &level.node());
      star.SetActive(i < stars);
      level.goldStar.emplace_back(&star);
    }
    MenuSystem::isBackDisabled = true;
    Menu().changeState(StateID::LevelResultState, false);
    driver.Wait(1.5);
  }
  // Where the space street's levels start in the star list.
  static int First() { return kSpace * Global::totalLevelsPerCity[kSpace]; }
  static int& StarsOf(int level) {
    return Global::starsAchievedPerLevel[static_cast<std::size_t>(First() + level - 1)];
  }
  int Step() const { return OnBoarding::Instance()->currentBoardingID; }
  bool PrizeShown() { return Result().city15RewardScreen && Result().city15RewardScreen->ActiveInHierarchy(); }
};

TEST_F(SpaceResultTest, TheFirstResultIsExplainedOnceAndATapEndsIt) {
  Global::IsSpaceStreetLevelResultBoardingDone.Set(false);
  EndSpaceLevel(1, 3);
  ASSERT_EQ(Step(), kResultStep);
  EXPECT_TRUE(OnBoarding::Instance()->onBoardingPlaying);
  Tap("TapAnywhere");
  driver.Wait(2);
  EXPECT_EQ(Menu().CurrentStateID(), StateID::LevelResultState);
  EXPECT_NE(Step(), kResultStep);
  EXPECT_TRUE(Global::IsSpaceStreetLevelResultBoardingDone.Get());
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying);
  EXPECT_FALSE(MenuSystem::isBackDisabled);

  EndSpaceLevel(2, 3);
  EXPECT_NE(Step(), kResultStep) << "the word is said once";
}

// Below three stars the guide's talk about the stars has the word: the two
// never speak at once.
TEST_F(SpaceResultTest, TheWordWaitsWhileTheStarsTalkIsOpen) {
  Global::IsSpaceStreetLevelResultBoardingDone.Set(false);
  LevelData::levelTarget[0] = 10;
  LevelData::levelTarget[1] = 20;
  LevelData::levelTarget[2] = 30;
  EndSpaceLevel(1, 1);
  ASSERT_TRUE(LevelReselection::instance()->IsOpen());
  EXPECT_NE(Step(), kResultStep);
  EXPECT_FALSE(Global::IsSpaceStreetLevelResultBoardingDone.Get());
}

// The prize waits for the last level's third star, is offered after every
// result until claimed, and pays its gems once.
TEST_F(SpaceResultTest, AllLevelsAtThreeStarsOfferTwentyGemsUntilClaimed) {
  const int levels = 30;
  for (int i = 1; i < levels; ++i) StarsOf(i) = 3;
  StarsOf(levels) = 2;
  EndSpaceLevel(5, 3);
  EXPECT_FALSE(PrizeShown()) << "one level is still below three stars";
  EXPECT_NE(Step(), kResultStep) << "the first result's word was said before";

  EndSpaceLevel(levels, 3);
  ASSERT_TRUE(PrizeShown());
  EXPECT_EQ(Result().city15RewardAmount->text, "20");
  EndSpaceLevel(7, 3);
  ASSERT_TRUE(PrizeShown()) << "offered again while unclaimed";

  const int gems = GameManager::TG();
  Tap("Claim");
  EXPECT_FALSE(PrizeShown());
  EXPECT_EQ(GameManager::TG(), gems + 20);
  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted.Get());
  EndSpaceLevel(7, 3);
  EXPECT_FALSE(PrizeShown()) << "a claimed prize is not offered again";
}

// Another street with every level at three stars has no such prize, and the
// first street's three-starred levels do not stand in for the space street's.
TEST_F(SpaceResultTest, OtherStreetsOfferNoPrize) {
  Global::starsAchievedPerLevel.fill(3);
  EndLevel(3, 3);
  EXPECT_FALSE(PrizeShown());

  for (int level = 1; level <= 30; ++level) StarsOf(level) = 0;
  EndSpaceLevel(1, 3);
  EXPECT_FALSE(PrizeShown()) << "only the space street's first level has three stars";
}

}  // namespace
}  // namespace kalvette::testing
