// The first time the cheesecake stand runs empty in a pasta level, the level
// stands still while the guide shows the refill button, which a tap opens;
// a refill bought there, a touch of the kitchen or the back key lets it run
// on, and the words come only once.

#include <gtest/gtest.h>

#include "appliances/dessert_stand.h"
#include "customers/customer_handler.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/world.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class RanOutLesson : public StreetPlayTest {
 protected:
  // Level 3 of the pasta street, past its lessons, with one slice on the stand.
  void PlayWithOneSlice() {
    for (const Stored<Flag>* done : {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone,
                                     &Global::isCheeseCakeOnBoardingDone, &Global::isCollectAllCoinsOnBoardingDone}) {
      done->Set(true);
    }
    Global::IsSpecialItem_2_Unlocked.Set(1);
    Global::SI_2_Count.Set(1);
    OpenLevel("City1", 3, {{"0", "1", "90", "0", "0"}});
  }
  int Step() const { return OnBoarding::Instance()->currentBoardingID; }
  void ThrowLastSlice() {
    Drag("SpecialItem2", "DustBin");
    ASSERT_EQ(Global::SI_2_Count.Get(), 0);
  }
};

TEST_F(RanOutLesson, TheEmptyStandHoldsTheLevelUntilTheHandIsFollowed) {
  PlayWithOneSlice();
  ThrowLastSlice();
  ASSERT_EQ(Step(), ranOutOfCheeseCakes);
  EXPECT_EQ(platform::Time::timeScale(), 0) << "the level stands still";
  EXPECT_TRUE(OnBoarding::Instance()->disableTimer);
  const float clock = CustomerHandler::instance()->startTime;
  driver.Wait(2);

  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand.has_value()) << "the hand shows the refill button";
  std::string error;
  const auto plus = driver.Centre("RefillSpecialItem2", &error);
  ASSERT_TRUE(plus) << error;
  EXPECT_NEAR(hand->from.x, plus->x, 1);
  driver.TouchAt(hand->from, true);
  driver.TouchAt(hand->from, false);
  driver.Wait(0.5);
  ASSERT_TRUE(driver.Find("RefillPopup/Window")) << "the tap the hand asks for reaches the refill";
  EXPECT_EQ(Step(), ranOutOfCheeseCakes) << "the words stay while the offer is open";
  Tap("RefillPopup/Window/CloseButton");

  // Closed unbought, a touch of the kitchen lets the level run on.
  driver.TouchAt({640, 300}, true);
  driver.TouchAt({640, 300}, false);
  driver.Wait(0.5);
  EXPECT_EQ(Step(), defaultID);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(TutorialStepRunning());
  EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
  EXPECT_TRUE(Global::isRanOutOfCheeseOnBoardingDone.Get());
  EXPECT_GE(CustomerHandler::instance()->startTime, clock) << "the still span is not counted";
}

// A tap on the refill the hand shows opens its offer; the refill bought there
// ends the words and lets the level run on.
TEST_F(RanOutLesson, TheHighlightedRefillOpensOnTheFirstTapAndItsPurchaseEndsTheWords) {
  PlayWithOneSlice();
  ThrowLastSlice();
  ASSERT_EQ(Step(), ranOutOfCheeseCakes);
  driver.Wait(2);
  GameManager::SetTG(5);
  Tap("RefillSpecialItem2");
  driver.Wait(0.2);
  ASSERT_TRUE(driver.Find("RefillPopup/Window")) << "the first tap opens the refill offer";
  Tap("RefillPopup/Window/Content/RefillButton");
  driver.Wait(0.5);
  EXPECT_EQ(Global::SI_2_Count.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 4);
  EXPECT_EQ(Step(), defaultID);
  EXPECT_TRUE(Global::isRanOutOfCheeseOnBoardingDone.Get());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(TutorialStepRunning());
}

// The back key dismisses the words too, and a second shortage plays on.
TEST_F(RanOutLesson, TheBackKeyLetsTheLevelRunAndTheWordsComeOnce) {
  PlayWithOneSlice();
  ThrowLastSlice();
  ASSERT_EQ(Step(), ranOutOfCheeseCakes);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Step(), defaultID);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::InGameState) << "no pause menu over the words";

  Global::SI_2_Count.Set(1);  // a refill of one slice
  SpecialItem2::instance()->Fill();
  ThrowLastSlice();
  EXPECT_EQ(Step(), defaultID);
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

}  // namespace
}  // namespace kalvette::testing
