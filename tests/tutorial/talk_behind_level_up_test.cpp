// A level-up popup that opens over the result while the guide's three-star
// talk is open: the talk steps out of its way, so the popup's rewards and its
// button are in view and take the touch, and comes back when it is collected.
// The popup dims the whole screen behind it, and the result's own dimmer is
// back once it is gone.

#include <gtest/gtest.h>

#include "level/generate_collectable_coins.h"
#include "level/result_fixture.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "tutorial/guide_figure.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

constexpr const char* kCollect = "PlayerLevelUpScreen/Window/Content/CollectButton";
constexpr const char* kRewards = "PlayerLevelUpScreen/Window/Content/Reward/Rewards/levelUpCoinRewardText";

class TalkBehindLevelUp : public GuidedResultTest {
 protected:
  LevelReselection& Talk() { return *LevelReselection::instance(); }
  StateID Screen() { return Menu().CurrentStateID(); }

  // A result below three stars, its talk open, then the experience that completes a player
  // level lands on the HUD and the level-up popup opens.
  void LevelUpOverTheTalk() {
    Global::isLevelUpOnBoardingDone.Set(true);
    PlayerExperience::SetPL(1);
    PlayerExperience::SetPX(45);
    EndLevel(2, 1);
    ASSERT_TRUE(Talk().IsOpen());
    PlayerExperience::SetPX(PlayerExperience::PX() + 10);
    PlayerExperience::CalculatePlayerExperience();
    GenerateCollectableCoins::instance()->GenerateXP(1, {0, 0, 0}, {-590, 310, 0});
    driver.Frames(150);
    ASSERT_TRUE(Visible(kCollect)) << driver.Tree();
    ASSERT_TRUE(Visible(kRewards));
  }
  // A popup's dimmer shown at full strength over the whole screen.
  void ExpectDimmedWholly(const std::string& dim) {
    const platform::Node* node = driver.Find(dim);
    ASSERT_NE(node, nullptr) << dim << " is not shown\n" << driver.Tree();
    EXPECT_EQ(platform::inspect::Inspect(*node).rect, glm::vec4(0, 0, 1280, 720)) << dim;
    EXPECT_GT(node->GetComponent<platform::UiImage>()->color.a, 0.5f) << dim;
  }
  void ExpectTheTalkBackNamingTheTarget() {
    ASSERT_TRUE(Talk().IsOpen()) << "the talk comes back once the popup is gone";
    EXPECT_EQ(Talk().message->text.rfind(Localization::Get("Waiting_6") + std::to_string(LevelData::levelTarget[2]), 0),
              0u);
    EXPECT_EQ(platform::Time::timeScale(), 0);
  }
};

TEST_F(TalkBehindLevelUp, ThePopupsRewardsShowAndItsButtonTakesTheTouchThenTheTalkGoesOn) {
  LevelUpOverTheTalk();
  EXPECT_FALSE(Talk().IsOpen()) << "nothing of the talk lies over the popup";
  EXPECT_FALSE(Visible("Canvas_GuideTalks/GuideTalk"));
  ExpectDimmedWholly("PlayerLevelUpScreen/Dim");
  Tap(kCollect);
  driver.Wait(1);
  EXPECT_FALSE(Global::isPlayerLevelUp.Get()) << "the touch reached the popup's button";
  EXPECT_FALSE(Visible(kCollect));
  ExpectDimmedWholly("LevelResultScreen/Dim");
  ExpectTheTalkBackNamingTheTarget();
  // Its two pages, by touch, and time runs again.
  for (int page = 0; page < 2 && Talk().OpenButton(); ++page) {
    Tap(Talk().OpenButton()->Path());
    driver.Frames(2);
  }
  EXPECT_FALSE(Talk().IsOpen());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  driver.Wait(1.5);  // the stars the talk held still, then the row of exits
  Tap("Result_Next");
  EXPECT_NE(Screen(), StateID::LevelResultState);
}

TEST_F(TalkBehindLevelUp, TheBackKeyClosesThePopupAndStopsAtTheTalkThatComesBack) {
  LevelUpOverTheTalk();
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(Visible(kCollect));
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
  EXPECT_EQ(Screen(), StateID::LevelResultState) << "the talk is what the player faces now";
  ExpectTheTalkBackNamingTheTarget();
  driver.Back();
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(Talk().IsOpen());
  EXPECT_EQ(Screen(), StateID::LevelResultState);
  driver.Back();
  driver.Wait(1);
  EXPECT_NE(Screen(), StateID::LevelResultState);
}

}  // namespace
}  // namespace kalvette::testing
