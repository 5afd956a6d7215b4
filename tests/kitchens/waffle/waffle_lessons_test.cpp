// The waffle street's lessons played by doing only what the hand shows: the
// first waffle on level 1, the domes shown on level 5, the waffle with ice
// cream on level 15 and the ice cream dish on level 25, each ending with its
// stored flag set, the dish served and the game running again.

#include <gtest/gtest.h>

#include <vector>

#include "customers/customer_handler.h"
#include "kitchens/waffle/waffle_play_fixture.h"
#include "kitchens/waffle/waffle_step_ids.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class WaffleLessonTest : public WafflePlayTest {
 protected:
  std::vector<int> FollowHand(const Stored<Flag>& done) { return FollowTheHand(done, {.turns = 160}); }
};

TEST_F(WaffleLessonTest, EachLessonIsPassedByFollowingTheHand) {
  struct Case {
    const char* name;
    int level;
    const char* order;
    const Stored<Flag>& done;
    std::vector<int> steps;
    bool serves = true;
  };
  const Case cases[] = {
      {"first waffle",
       1,
       "272",
       Global::isLevel_1_OnboardingInWaffleStreetDone,
       {FirstCustomerInWaffleStreet, TapOnWaffleMaker, WaitForWaffleToCook, DragWaffleToTable, DragChocolateSyrup,
        WaffleIsReady, TapOnWafflePlate, DragWaffleToPlate, ServeWaffleToCustomer}},
      {"waffle with ice cream",
       15,
       "360",
       Global::isLevel_15_OnboardingInWaffleStreetDone,
       {TapOnIceCream_Level15, PrepareSomeWaffle_Level15, WaitWaffleForCooking_Level15, DragWaffleOnTable_Level15,
        DragStrawberySyrupOnTable_Level15, DishReady_level15, TapOnPlateChuck_level15, DragWaffleToPlate_level15,
        ServeWaffleToCustomer_level15}},
      {"ice cream dish",
       25,
       "312",
       Global::isLevel_25_OnboardingInWaffleStreetDone,
       {TapOnIceCreamAgain, DragBlueberrySyrup, DragIceCreamDishToCustomer}},
      {"domes", 5, "272", Global::isLevel_5_OnboardingInWaffleStreetDone, {DomePlate}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayLevel(c.level, c.order, 2, false);  // a second customer keeps the level open
    for (const Case& other : cases) {
      if (&other != &c) other.done.Set(true);
    }
    ASSERT_TRUE(Customer()) << "nobody came to the counter";
    const std::vector<int> seen = FollowHand(c.done);
    EXPECT_EQ(seen, c.steps);
    EXPECT_TRUE(c.done.Get());
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
    EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
    EXPECT_EQ(platform::Time::timeScale(), 1.0);
    if (c.serves)
      EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the lesson's dish was not served";
  }
}

// A first-order lesson's level holds the kitchen until its customer orders: a
// waffle baked before that would leave the lesson asking for a full maker.
TEST_F(WaffleLessonTest, TheKitchenWaitsForTheLessonCustomersOrder) {
  struct Case {
    int level;
    const char* order;
    const Stored<Flag>& done;
  };
  const Case cases[] = {{1, "272", Global::isLevel_1_OnboardingInWaffleStreetDone},
                        {15, "360", Global::isLevel_15_OnboardingInWaffleStreetDone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PlayLevel(c.level, c.order, 2, false, "12");
    for (const Stored<Flag>* other :
         {&Global::isLevel_1_OnboardingInWaffleStreetDone, &Global::isLevel_5_OnboardingInWaffleStreetDone,
          &Global::isLevel_15_OnboardingInWaffleStreetDone, &Global::isLevel_25_OnboardingInWaffleStreetDone}) {
      if (other != &c.done) other->Set(true);
    }
    Tap("WaffleMaker");
    driver.Wait(10);  // as long as a batch bakes, with the customer still on the way
    EXPECT_EQ(Maker().Waffles(), 0) << "the maker baked before the lesson's order";
    EXPECT_TRUE(Maker().canStartWaffle);
    ASSERT_TRUE(Customer()) << "nobody came to the counter";
    FollowHand(c.done);
    EXPECT_TRUE(c.done.Get()) << "the lesson did not reach its end";
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
  }
}

// A language chosen while a step's words show (from the pause screen's
// settings) rewrites them in the new language.
TEST_F(WaffleLessonTest, AStepsWordsFollowALanguageChange) {
  PlayLevel(1, "272", 2, false);
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  driver.Wait(1.5);
  const OnBoarding& guide = *OnBoarding::Instance();
  ASSERT_EQ(guide.currentBoardingID, FirstCustomerInWaffleStreet);
  platform::Node* panel = guide.inGameOnBoardingObjs[FirstCustomerInWaffleStreet].Get();
  platform::Node* text = panel ? panel->Find("Bubble/Text") : nullptr;
  auto* label = text ? text->GetComponent<platform::UiLabel>() : nullptr;
  ASSERT_TRUE(label) << "the step shows no words";
  const std::string english = label->text;
  Localization::SetLanguage("German");
  driver.Frames(3);
  const std::string german = label->text;
  const std::string wanted = Localization::Get("guideWaffleHello");
  Localization::SetLanguage("English");
  EXPECT_NE(german, english);
  EXPECT_EQ(german, wanted) << "the words stayed in the old language";
}

}  // namespace
}  // namespace kalvette::testing
