// The bakery's lessons played by doing only what the hand shows: the first
// square cake, the first glazed cake and the raspberry announcement, each
// ending with its stored flag set and the game running again; and a cream let
// go away from the cake brings back the step that picks it up.

#include <gtest/gtest.h>

#include <vector>

#include "customers/customer_handler.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_play_fixture.h"
#include "kitchens/bakery/bakery_step_ids.h"
#include "platform/inspect.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "tutorial/guide_figure.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class BakeryLessonTest : public BakeryPlayTest {
 protected:
  std::vector<int> FollowHand(const Stored<Flag>& done) {
    return FollowTheHand(done, {.turns = 120, .waitAfterDrag = false});
  }
};

TEST_F(BakeryLessonTest, EachLessonIsPassedByFollowingTheHand) {
  struct Case {
    const char* name;
    int level;
    const char* order;
    const Stored<Flag>& done;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"first cake",
       1,
       "66",
       Global::isBakerFirstOrderOnBoardingDone,
       {TapOnSquareBaseCake, TapOnButterCream, SelectTheButterCreamCake, WaitForCakeToBake, SelectCakeFromOven,
        TapHereToMakeWaffels}},
      {"glazed cake",
       4,
       "67",
       Global::isBakerGlazeButterCakeOnBoardingDone,
       {CanAddGlazeOnCake, TapOnSquareBaseCakeAgain, TapOnButterCreamAgain, TapOnGlaze, SelectTheGlazedButterCreamCake,
        WaitForCakeToBakeAgain, SelectCakeFromOvenAgain}},
      {"raspberries", 12, "66", Global::IsMeringueForGarnishingOnBoardingDone, {WeCanAddMeringue}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayLevel(c.level, c.order, "0", 2, false);  // a second customer keeps the level open
    // Only the lesson under test is still to come.
    for (const Case& other : cases) {
      if (&other != &c) other.done.Set(true);
    }
    if (c.steps.front() != WeCanAddMeringue) ASSERT_TRUE(Customer()) << "nobody came to the counter";
    EXPECT_EQ(FollowHand(c.done), c.steps);
    EXPECT_TRUE(c.done.Get());
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
    EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
    EXPECT_EQ(platform::Time::timeScale(), 1.0);
    if (c.steps.front() != WeCanAddMeringue) {
      EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the lesson's cake was not served";
    }
  }
}

// On a squarer screen the first cake's lesson finds the kitchen below and the guests above: wherever its panel
// stands, what each guest at the counter asks for stays in view.
TEST_F(BakeryLessonTest, TheFirstCakesLessonLeavesEveryGuestsOrderInViewOnASquarerScreen) {
  StartAt({960, 720});
  PlayLevel(1, "66", "0", 3, false, "0");
  ASSERT_TRUE(Customer());
  driver.Wait(4);
  Tap(Kitchen().Tray(K::squareBaseRow));
  driver.Wait(1.5);
  const int step = OnBoarding::Instance()->currentBoardingID;
  ASSERT_EQ(step, TapOnButterCream);
  const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[static_cast<std::size_t>(step)].Get();
  ASSERT_TRUE(panel && panel->ActiveInHierarchy());
  const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 girl = panel->Find("Girl Object_Left")->GetComponent<platform::UiRect>()->ScreenRect();
  const auto overlaps = [](glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
  };
  const std::vector<platform::Node*> orders = aims::WaitingOrders();
  EXPECT_GE(orders.size(), 2u);
  for (const platform::Node* order : orders) {
    const glm::vec4 r = platform::inspect::Inspect(*order).rect;
    EXPECT_FALSE(overlaps(words, r) || overlaps(girl, r)) << "the panel stands on " << order->Path();
  }
}

TEST_F(BakeryLessonTest, ACreamLetGoAwayFromTheCakeAsksForItAgain) {
  PlayLevel(1, "66", "0", 1, false);
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, TapOnSquareBaseCake);
  // Taps the lesson does not ask for do nothing.
  Tap(Kitchen().Tray(K::butterCreamRow));
  EXPECT_FALSE(Kitchen().Holding());
  Tap(Kitchen().Tray(K::squareBaseRow));
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, TapOnButterCream);
  GameManager::coinsCollected = 20;
  Drag(Kitchen().Tray(K::butterCreamRow), "DustBin");
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, TapOnButterCream);
  EXPECT_EQ(GameManager::coinsCollected, 20) << "the bin took the cream during the lesson";
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_FALSE(Cake(0).Holds(kButterCream));
}

}  // namespace
}  // namespace kalvette::testing
