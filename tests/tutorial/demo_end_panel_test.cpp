// The demo's last words, cleared or not, on a wide, a squarer and a very wide
// screen: the guide's panel leaves the level's bar of coins and stars in view,
// on the screen, and its button where the hand points, its word beside the
// hand; and when they come.

#include <gtest/gtest.h>

#include <string>

#include "customers/customer_handler.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "playtest/level_open.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class DemoEndPanel : public LevelMapFixture {
 protected:
  // The first launch's demo level, running past its goal panel.
  void OpenDemo() {
    std::string error;
    ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = 0}, &error)) << error;
    ASSERT_TRUE(ServerDataHandler::OpenDemoLevel());
    driver.Wait(3);  // a customer at the counter, as at the demo's end
  }
  // No lesson up (one may still be marked playing), the clock run out and the last guest gone.
  void EndThePlay(bool lessonMarkedPlaying) {
    OnBoarding& guide = *OnBoarding::Instance();
    if (guide.currentBoardingID != defaultID) {
      guide.HideInGameOnBoarding(static_cast<InGameBoardingIDs>(guide.currentBoardingID));
    }
    guide.currentBoardingID = defaultID;
    guide.onBoardingPlaying = lessonMarkedPlaying;
    CustomerHandler::instance()->time = LevelData::levelTimer + 1;
    GameManager::instance()->allCustDone = true;
    driver.Frames(3);
  }
  // Shows the demo's last step in place of whatever lesson is up.
  const platform::Node* ShowLast(int step) {
    OnBoarding& guide = *OnBoarding::Instance();
    if (guide.currentBoardingID != defaultID && guide.currentBoardingID != step) {
      guide.HideInGameOnBoarding(static_cast<InGameBoardingIDs>(guide.currentBoardingID));
    }
    guide.onBoardingPlaying = true;
    guide.DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
    driver.Frames(3);
    return guide.inGameOnBoardingObjs[static_cast<std::size_t>(step)].Get();
  }
};

TEST_F(DemoEndPanel, TheLastWordsLeaveTheStarBarInView) {
  const auto overlaps = [](glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
  };
  for (glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    driver.Stop();
    ResetRun();
    size = screen;
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    for (int step : {LevelResultHandOnBoarding, LevelResultHandOnBoardingRetry}) {
      SCOPED_TRACE(step);
      const platform::Node* panel = ShowLast(step);
      ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << driver.Tree();
      const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
      {
        std::string e;
      }
      EXPECT_TRUE(words.x >= 0 && words.y >= 0 && words.x + words.z <= screen.x && words.y + words.w <= screen.y);
      for (const char* name : {"GameplayHUD/CoinBar", "GameplayHUD/CoinIcon"}) {
        const platform::Node* part = driver.Find(name);
        ASSERT_NE(part, nullptr) << name << "\n" << driver.Tree();
        EXPECT_FALSE(overlaps(words, part->GetComponent<platform::UiRect>()->ScreenRect())) << "covers " << name;
      }
      const auto hand = GuideFigure::Instance()->Pointer();
      ASSERT_TRUE(hand.has_value());
      const platform::Node* button = driver.Find("GuideButton" + std::to_string(step));
      ASSERT_NE(button, nullptr);
      const glm::vec4 b = button->GetComponent<platform::UiRect>()->ScreenRect();
      EXPECT_TRUE(hand->from.x > b.x && hand->from.x < b.x + b.z && hand->from.y > b.y && hand->from.y < b.y + b.w)
          << "the hand points at the panel's own button";
      driver.Frames(1);
      EXPECT_EQ(WordsUnderTheRing(), "") << "the button's word shows beside the hand";
      OnBoarding::Instance()->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
      driver.Frames(2);
    }
  }
}

// Random touches once left a lesson marked playing with none of its steps shown, and the demo waited for it
// past its last guest and its clock's end: the first level never ended. Nothing of a lesson can come once
// the last guest has gone, so the way on shows.
TEST_F(DemoEndPanel, TheWayOnShowsAfterTheLastGuestThoughALessonCutOffIsStillMarkedPlaying) {
  ASSERT_NO_FATAL_FAILURE(OpenDemo());
  OnBoarding& guide = *OnBoarding::Instance();
  EndThePlay(true);
  EXPECT_EQ(guide.currentBoardingID, LevelResultHandOnBoarding);
  EXPECT_TRUE(driver.Find("GuideButton" + std::to_string(LevelResultHandOnBoarding))) << driver.Tree();
}

// The demo's last words come up as the last guest pays, perhaps under a finger still busy in the
// kitchen: their button takes a press once they are seen. Once it is pressed the curtain closes over
// the demo, and the words do not come back under it, where they could be neither read nor pressed.
TEST_F(DemoEndPanel, TheLastWordsStayGoneWhileTheCurtainCloses) {
  ASSERT_NO_FATAL_FAILURE(OpenDemo());
  EndThePlay(false);
  ASSERT_EQ(Step(), LevelResultHandOnBoarding);
  const std::string button = "GuideButton" + std::to_string(LevelResultHandOnBoarding);
  std::string error;
  // A tap already on its way as the words come up does not press their button unseen.
  ASSERT_TRUE(driver.TapAtOnce(button, &error)) << error;
  driver.Frames(2);
  ASSERT_EQ(Step(), LevelResultHandOnBoarding) << "pressed before it was seen";
  driver.Wait(0.5);
  ASSERT_TRUE(driver.TapAtOnce(button, &error)) << error;
  for (int frame = 0; frame < 50; ++frame) {
    driver.Frames(1);
    const platform::Node* shown = driver.Find(button);
    ASSERT_FALSE(shown && shown->ActiveInHierarchy()) << "the last words came back under the curtain, frame " << frame;
    if (!ServerDataHandler::OpenDemoLevel()) break;
  }
}

}  // namespace
}  // namespace kalvette::testing
