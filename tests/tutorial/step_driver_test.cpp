// The step driver through a small table of its own: which clock each wait
// runs on, what a tap does early and late, and that a step that has run its
// course no longer counts as current.

#include <gtest/gtest.h>

#include "kitchens/pasta/pasta_street.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/stored_ftue.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"
#include "tutorial/steps.h"

namespace kalvette::testing {
namespace {

constexpr int kTapGame = 100, kTapReal = 101, kAnyTap = 102, kShown = 103, kLonely = 104, kNext = 105;

class StepDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.offline = true;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    StepTable::Clear();
    StepTable::Add({{.id = kTapGame, .advance = StepAdvance::tapGame, .next = kNext},
                    {.id = kTapReal, .advance = StepAdvance::tapReal, .next = kNext},
                    {.id = kAnyTap, .advance = StepAdvance::anyTap, .next = kNext},
                    {.id = kShown},
                    {.id = kLonely, .advance = StepAdvance::tapReal},
                    {.id = kNext}});
    guide = &platform::SceneManager::ActiveScene()->CreateNode("OnBoarding").AddComponent<OnBoarding>();
    guide->onBoardingWaitTime = 1;
    guide->maxWaitTime = 3;
    driver.Frames(1);
  }
  void TearDown() override {
    platform::Time::SetTimeScale(1);
    StepTable::Clear();
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
  void Show(int id) {
    guide->onBoardingPlaying = true;
    guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(id));
  }

  playtest::Driver driver;
  OnBoarding* guide = nullptr;
};

TEST_F(StepDriver, ATapWaitsForTheLeastTimeAndTheTimeOutNeedsNoTap) {
  struct Case {
    const char* name;
    int step;
    bool tap;
    double wait;  // seconds after showing
    bool advanced;
  };
  const Case cases[] = {
      {"tap too early is kept", kTapGame, true, 0.5, false},
      {"kept tap counts once the least time passed", kTapGame, true, 1.2, true},
      {"no tap, before the time-out", kTapGame, false, 2.5, false},
      {"no tap, after the time-out", kTapGame, false, 3.3, true},
      {"real-time wait, tapped", kTapReal, true, 1.2, true},
      {"any tap at once", kAnyTap, true, 0.05, true},
      {"any tap waits for ever without one", kAnyTap, false, 10, false},
      {"a shown step waits for its caller", kShown, true, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.step);
    Global::isTapped = c.tap;
    driver.Wait(c.wait);
    EXPECT_EQ(guide->currentBoardingID, c.advanced ? kNext : c.step);
    guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(guide->currentBoardingID));
    EXPECT_FALSE(Global::isTapped) << "every hide clears the tap";
  }
}

TEST_F(StepDriver, GameTimeWaitsStandStillWhileTimeIsStoppedAndRealTimeOnesDoNot) {
  platform::Time::SetTimeScale(0);
  Show(kTapGame);
  driver.Wait(5);
  EXPECT_EQ(guide->currentBoardingID, kTapGame);
  Show(kTapReal);
  driver.Wait(3.3);
  EXPECT_EQ(guide->currentBoardingID, kNext);
}

// A timed step with nothing after it ends for good: a later lesson that
// shows without its own step current is not ended by the old time-out.
TEST_F(StepDriver, AStepThatRanOutIsNoLongerCurrent) {
  Show(kLonely);
  driver.Wait(3.3);
  EXPECT_EQ(guide->currentBoardingID, defaultID);
  // A tap meant for the next lesson is not swallowed by the spent step's hide.
  Global::isTapped = true;
  driver.Wait(1);
  EXPECT_TRUE(Global::isTapped);
}

TEST_F(StepDriver, TheDelayedDisplayCountsRealTimeSharedByEveryWaitingDisplay) {
  platform::Time::SetTimeScale(0);
  guide->StartRoutine(guide->DisplayOnBoardingAfterDelay(static_cast<InGameBoardingIDs>(kShown), 1));
  driver.Wait(0.9);
  EXPECT_EQ(guide->currentBoardingID, defaultID);
  driver.Wait(0.2);
  EXPECT_EQ(guide->currentBoardingID, kShown) << "shown while game time stands still";

  guide->currentBoardingID = defaultID;
  guide->StartRoutine(guide->DisplayOnBoardingAfterDelay(static_cast<InGameBoardingIDs>(kShown), 1));
  guide->StartRoutine(guide->DisplayOnBoardingAfterDelay(static_cast<InGameBoardingIDs>(kNext), 2));
  driver.Wait(0.6);
  EXPECT_EQ(guide->currentBoardingID, kShown) << "two waiting displays fill the count twice as fast";
}

TEST_F(StepDriver, AStreetsRowsReplaceTheGamesRowsOfTheSameStep) {
  StepTable::Add({{.id = kShown, .text = "streetText"}});
  ASSERT_NE(StepTable::Find(kShown), nullptr);
  EXPECT_EQ(StepTable::Find(kShown)->text, "streetText");
  EXPECT_EQ(StepTable::Find(kLonely)->advance, StepAdvance::tapReal) << "other rows stay";
}

// The first customer's greeting tells the reports whether the player tapped
// it away or let it run out, and only the first time it goes.
TEST_F(StepDriver, TheFirstGreetingReportsOnceHowItWasClosed) {
  AddPastaSteps();
  Global::IsFTUE008_SecondPrompt.Set(false);
  Global::transitionType.reset();
  struct Case {
    bool tapped;
    const char* expected;
  };
  for (const Case& c : {Case{false, "Auto"}, Case{true, "Auto"}}) {
    Show(firstCustomerCameMsg);
    Global::isTapped = c.tapped;
    guide->HideInGameOnBoarding(firstCustomerCameMsg);
    EXPECT_EQ(Global::transitionType.value_or(""), c.expected) << "the first close is the one reported";
    EXPECT_TRUE(Global::IsFTUE008_SecondPrompt.Get());
  }
  Global::IsFTUE008_SecondPrompt.Set(false);
  Show(firstCustomerCameMsg);
  Global::isTapped = true;
  guide->HideInGameOnBoarding(firstCustomerCameMsg);
  EXPECT_EQ(Global::transitionType.value_or(""), "Manual");
}

}  // namespace
}  // namespace kalvette::testing
