// Lessons that hold a running pasta level. The first time three coin piles
// wait on the counter, the guide asks for them: the words come a second
// later, game time stops a moment after the piles were counted, and one touch
// lets the level run on without the still span counting on the level clock.
// A step that waits for an appliance answers a touch with the hourglass.

#include <gtest/gtest.h>

#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchens/street_play_fixture.h"
#include "platform/world.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class LevelHoldLessons : public StreetPlayTest {
 protected:
  // Level 3 of the pasta street, past its first lessons, with nobody due for a while.
  void Play() {
    for (const Stored<Flag>* done : {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone}) {
      done->Set(true);
    }
    Global::isCollectAllCoinsOnBoardingDone.Set(false);
    OpenLevel("City1", 3, {{"0", "1", "90", "200", "0"}});
    ASSERT_NE(Kitchen::Current(), nullptr);
  }
  OnBoarding& Guide() const { return *OnBoarding::Instance(); }
};

TEST_F(LevelHoldLessons, ThreePilesStopTheLevelOnceAndTheStillSpanIsNotCounted) {
  Play();
  lessons::CoinsWaiting(*Kitchen::Current(), 2);
  EXPECT_FALSE(Guide().onBoardingPlaying) << "two piles are not yet a lesson";

  const float clock = CustomerHandler::instance()->startTime;
  lessons::CoinsWaiting(*Kitchen::Current(), 3);
  EXPECT_TRUE(Guide().onBoardingPlaying);
  EXPECT_TRUE(Guide().disableTimer);
  driver.Wait(0.5);
  EXPECT_EQ(platform::Time::timeScale(), 0) << "game time stops a quarter second in";
  EXPECT_EQ(Guide().currentBoardingID, defaultID) << "the words wait a second of real time";
  driver.Wait(0.7);
  ASSERT_EQ(Guide().currentBoardingID, collectAllCoins);
  EXPECT_TRUE(Guide().PanelShown(collectAllCoins));

  driver.TouchAt({640, 300}, true);
  driver.TouchAt({640, 300}, false);
  driver.Wait(0.2);
  EXPECT_EQ(Guide().currentBoardingID, defaultID);
  EXPECT_FALSE(Guide().PanelShown(collectAllCoins));
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(Guide().onBoardingPlaying);
  EXPECT_FALSE(Guide().disableTimer);
  EXPECT_TRUE(Global::isCollectAllCoinsOnBoardingDone.Get());
  // Only the quarter second of game time before the stop was held back.
  EXPECT_NEAR(CustomerHandler::instance()->startTime - clock, 0.25f, 0.05f);

  lessons::CoinsWaiting(*Kitchen::Current(), 3);
  EXPECT_FALSE(Guide().onBoardingPlaying) << "the lesson comes once";
}

TEST_F(LevelHoldLessons, ATouchWhileAnApplianceWorksShowsTheHourglassAndTheStepStays) {
  Play();
  Guide().onBoardingPlaying = true;
  Guide().DisplayInGameOnBoarding(waitTillGarlicBreaReadyMsg);
  platform::Node* glass = Guide().hourGlassObject.Get();
  ASSERT_NE(glass, nullptr);
  ASSERT_FALSE(glass->ActiveSelf());
  driver.TouchAt({640, 300}, true);
  driver.TouchAt({640, 300}, false);
  driver.Frames(2);
  EXPECT_TRUE(glass->ActiveSelf()) << "the hourglass answers the touch";
  const glm::vec3 at = glass->Position();
  driver.TouchAt({200, 300}, true);
  driver.TouchAt({200, 300}, false);
  driver.Frames(2);
  EXPECT_EQ(glass->Position(), at) << "a shown hourglass is not moved";
  EXPECT_EQ(Guide().currentBoardingID, waitTillGarlicBreaReadyMsg) << "the step waits for the appliance";
  driver.Wait(1.5);
  EXPECT_FALSE(glass->ActiveSelf()) << "it goes by itself";
  EXPECT_EQ(Guide().currentBoardingID, waitTillGarlicBreaReadyMsg);
}

}  // namespace
}  // namespace kalvette::testing
