// The back key on the result screen while the guide speaks: it turns the
// three-star talk's pages, moves a tap step on, and ends a step that waits
// for a press, so that the key always leads somewhere.

#include <gtest/gtest.h>

#include "level/result_fixture.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/sound_manager.h"
#include "state/session_state.h"
#include "tutorial/guide_figure.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class ResultBackKey : public GuidedResultTest {
 protected:
  void TearDown() override {
    Global::isQuestUnlocked = {};
    ResultTest::TearDown();
  }
  StateID Screen() { return Menu().CurrentStateID(); }
  int Step() const { return OnBoarding::Instance()->currentBoardingID; }
  // A three-star result: the guide has nothing to say about the coins.
  void EndWithThreeStars() {
    GameManager::coinsCollected = LevelData::levelTarget[2];
    EndLevel(2, 3);
    ASSERT_FALSE(LevelReselection::instance()->IsOpen());
  }
  void Back() {
    driver.Back();
    driver.Wait(1);
  }
};

TEST_F(ResultBackKey, TheThreeStarTalkTurnsItsPagesThenTheKeyLeaves) {
  EndLevel(2, 1);  // below three stars: the guide's talk holds time still
  LevelReselection& talk = *LevelReselection::instance();
  ASSERT_TRUE(talk.IsOpen());
  ASSERT_EQ(platform::Time::timeScale(), 0);
  Back();
  EXPECT_EQ(Screen(), StateID::LevelResultState) << "the key turns the talk's page";
  EXPECT_TRUE(talk.IsOpen());
  Back();
  EXPECT_FALSE(talk.IsOpen());
  EXPECT_EQ(platform::Time::timeScale(), 1) << "time runs again";
  EXPECT_EQ(Screen(), StateID::LevelResultState);
  Back();
  EXPECT_NE(Screen(), StateID::LevelResultState) << "with the talk closed the key leaves the result";
}

TEST_F(ResultBackKey, TheFirstQuestLessonTakesTheKeyAsATapThenLetsThePlayerGo) {
  // A player shown the quests, with one of them now open to claim: the result says so.
  Global::IsQuestActivatedOnBoardingDone.Set(true);
  Global::isQuestUnlocked[0] = true;
  EndWithThreeStars();
  ASSERT_EQ(Step(), GreatWorkCompletedFirstQuest);
  Back();
  EXPECT_EQ(Step(), TapOnTheTrophyToClaimYour1stQuest) << "the key is the tap the words wait for";
  EXPECT_EQ(Screen(), StateID::LevelResultState);
  // The next step waits for the goals button: the key ends it, for another time, and leaves.
  Back();
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_FALSE(Global::IsQuestClaimedOnBoardingDone.Get()) << "the lesson comes again";
  EXPECT_NE(Screen(), StateID::LevelResultState);
}

// The goals button the hand points at sounds like any tap, and ends the lesson.
TEST_F(ResultBackKey, TheGoalsButtonOfTheFirstQuestLessonSoundsAndEndsIt) {
  Global::IsQuestActivatedOnBoardingDone.Set(true);
  Global::isQuestUnlocked[0] = true;
  EndWithThreeStars();
  ASSERT_EQ(Step(), GreatWorkCompletedFirstQuest);
  Back();
  ASSERT_EQ(Step(), TapOnTheTrophyToClaimYour1stQuest);
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound);
  // Button taps sound on the manager's own source.
  auto tapping = [&] { return sound->sfxSource && sound->sfxSource->IsPlaying(); };
  for (int i = 0; i < 30 && tapping(); ++i) driver.Wait(0.1);  // the key's own tap fades first
  ASSERT_FALSE(tapping());
  Tap("Result_Goals");
  EXPECT_TRUE(tapping()) << "the tap is heard";
  EXPECT_TRUE(Global::IsQuestClaimedOnBoardingDone.Get());
  EXPECT_NE(Step(), TapOnTheTrophyToClaimYour1stQuest);
}

TEST_F(ResultBackKey, AGameHeldWithNothingOnShowDoesNotKeepTheKey) {
  EndWithThreeStars();
  OnBoarding::Instance()->onBoardingPlaying = true;
  Back();
  EXPECT_NE(Screen(), StateID::LevelResultState);
}

}  // namespace
}  // namespace kalvette::testing
