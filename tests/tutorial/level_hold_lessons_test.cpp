// Lessons that hold a running pasta level. The first time three coin piles
// wait on the counter, the guide asks for them: the words come a second
// later, game time stops a moment after the piles were counted, and one touch
// lets the level run on without the still span counting on the level clock.
// A step that waits for an appliance answers a touch with the hourglass, and
// the guide's patience talk holds every waiting customer while it shows. An
// item let go just as a lesson stops the clock still slides home.

#include <gtest/gtest.h>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/kitchen.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/world.h"
#include "state/player_prefs_x.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/level_reselection.h"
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

// The first customer to turn impatient opens the guide's patience talk over a busy counter: while its
// five pages show, nobody's patience falls, the level's clock stands and nobody new comes in; its last page
// lets the rush go on, and the customer due meanwhile comes when the level's clock reaches them.
TEST_F(LevelHoldLessons, ThePatienceTalkHoldsEveryWaitingCustomerUntilItsLastPage) {
  for (const Stored<Flag>* done : {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone,
                                   &Global::isCollectAllCoinsOnBoardingDone, &Global::isBurnedPastaOnBoardingDone}) {
    done->Set(true);
  }
  PlayerPrefsX::SetBool("OpenDemoBoot", false);
  // Three wait at the counter; a fourth is due a few seconds after the first turns impatient.
  OpenLevel("City1", 3,
            {{"0", "1", "30", "0", "0"},
             {"1", "1", "60", "0", "0"},
             {"2", "1", "60", "0", "0"},
             {"3", "1", "60", "20", "0"}});
  LevelReselection& talk = *LevelReselection::instance();
  for (int frame = 0; frame < 90 * 60 && !talk.IsOpen(); ++frame) driver.Frames(1);
  ASSERT_TRUE(talk.IsOpen()) << "no customer turned impatient";
  driver.Frames(1);  // the frame the talk opened in has already run the clock
  const float opened = static_cast<float>(platform::Time::time()) - CustomerHandler::instance()->startTime;
  ASSERT_LT(opened, 20) << "the fourth customer came before the talk";
  auto bars = [] {
    std::vector<float> heights;
    for (const auto& c : CustomerHandler::instance()->Customers) {
      auto* move = c && c->ActiveSelf() ? c->GetComponent<MoveCustomer>() : nullptr;
      if (move && move->waitingBar) heights.push_back(move->waitingBar->LocalScale().y);
    }
    return heights;
  };
  const std::vector<float> before = bars();
  ASSERT_GE(before.size(), 2u) << "the counter is not busy";
  const float left = GameManager::instance()->timeRemaining;
  driver.Wait(10);
  EXPECT_EQ(bars(), before) << "patience fell under the talk";
  EXPECT_EQ(bars().size(), 3u) << "a customer came in under the talk";
  EXPECT_EQ(GameManager::instance()->timeRemaining, left);
  EXPECT_NEAR(static_cast<float>(platform::Time::time()) - CustomerHandler::instance()->startTime, opened, 0.05f)
      << "the level clock ran under the talk";
  int pages = 0;
  for (; pages < 8 && talk.OpenButton(); ++pages) {
    std::string error;
    ASSERT_TRUE(driver.Tap(talk.OpenButton()->Path(), &error)) << error;
    driver.Frames(2);
  }
  EXPECT_EQ(pages, 5);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  driver.Wait(2);
  EXPECT_LT(GameManager::instance()->timeRemaining, left) << "the level runs on";
  // The fourth comes when the level's own clock reaches its second, not sooner, not lost.
  driver.Wait(20 - opened);
  EXPECT_EQ(bars().size(), 4u) << "the fourth customer never came";
}

// A customer turning impatient while the player drags a dish does not cut the drag short: the talk waits
// for the finger to lift, and opens then.
TEST_F(LevelHoldLessons, ThePatienceTalkWaitsForTheFingerToLift) {
  for (const Stored<Flag>* done : {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone,
                                   &Global::isCollectAllCoinsOnBoardingDone, &Global::isBurnedPastaOnBoardingDone}) {
    done->Set(true);
  }
  PlayerPrefsX::SetBool("OpenDemoBoot", false);
  OpenLevel("City1", 3, {{"0", "1", "30", "0", "0"}});
  LevelReselection& talk = *LevelReselection::instance();
  MoveCustomer* customer = nullptr;
  for (int frame = 0; frame < 10 * 60 && !customer; ++frame) {
    driver.Frames(1);
    for (const auto& c : CustomerHandler::instance()->Customers)
      if (c && c->ActiveSelf()) customer = c->GetComponent<MoveCustomer>();
  }
  ASSERT_NE(customer, nullptr) << "nobody came";
  driver.TouchAt({640, 120}, true);  // a finger down over the street, held
  for (int frame = 0; frame < 40 * 60 && customer->BarHeight() >= 0.45f; ++frame) driver.Frames(1);
  ASSERT_LT(customer->BarHeight(), 0.45f) << "the customer never turned impatient";
  EXPECT_FALSE(talk.IsOpen()) << "the talk opened under a busy finger";
  EXPECT_EQ(platform::Time::timeScale(), 1);
  driver.TouchAt({640, 120}, false);
  for (int frame = 0; frame < 2 * 60 && !talk.IsOpen(); ++frame) driver.Frames(1);  // the next patience tick
  EXPECT_TRUE(talk.IsOpen()) << "the talk opens once the finger is up";
  EXPECT_EQ(platform::Time::timeScale(), 0);
}

TEST_F(LevelHoldLessons, AnItemLetGoAsALessonStopsTheClockStillSlidesHome) {
  Play();
  std::string error;
  const auto start = driver.Centre("SpecialItem2", &error);
  ASSERT_TRUE(start) << error;
  driver.TouchAt(*start, true);
  ASSERT_TRUE(Kitchen::Current()->Holding());
  // Over the houses behind the counter nothing takes it.
  const glm::vec2 end{640, 130};
  for (int i = 1; i <= 12; ++i) {
    platform::Input::FeedPointerMove(*start + (end - *start) * (static_cast<float>(i) / 12));
    driver.Frames(1);
  }
  driver.TouchAt(end, false);
  ASSERT_TRUE(Kitchen::Current()->Holding()) << "the slide home takes some frames";

  lessons::DessertRanOut();
  ASSERT_EQ(platform::Time::timeScale(), 0) << "the lesson stops the clock";
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen::Current()->Holding()) << "the dessert hangs in the air under the lesson";
  EXPECT_FALSE(Kitchen::Current()->isItemSelected) << "its stand does not show it again";
}

}  // namespace
}  // namespace kalvette::testing
