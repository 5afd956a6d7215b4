// The Alpine street's lessons played by doing only what the hand shows: the
// first bratwurst on level 1 and the first rosti on level 12, each ending
// with its stored flag set, the game running again and the dish served.

#include <gtest/gtest.h>

#include <vector>

#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_play_fixture.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class AlpineLessonTest : public AlpinePlayTest {
 protected:
  std::vector<int> FollowHand(const Stored<Flag>& done) { return FollowTheHand(done, {.turns = 200}); }
};

TEST_F(AlpineLessonTest, EachLessonIsPassedByFollowingTheHand) {
  struct Case {
    const char* name;
    int level;
    const char* order;
    const Stored<Flag>& done;
    int dish;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"bratwurst",
       1,
       "567",
       Global::TeachBratwurstDone,
       alpine::kPreKet,
       {HelloWillTeachHowToMakeBratwurst, WeWillNeedToPrepareSausage, ItWillTakeAMoment, SausageIsNowReadyTapToCook,
        WaitUntilItIsRoasted, TapHereOnPlate, TapHereToTakeOnePretzelBun, TakeSausageFromPan, CustomerAlsoWantsKetchup,
        BratwurstIsReadyToServe}},
      {"rosti",
       12,
       "550",
       Global::TeachRostiDone,
       alpine::kRos,
       {YouHaveUnlockedRosti, TapaOnGratedPotatoToStartCooking, ItWillBeCookedInFewSeconds,
        GratedPotatoIsReadyNowWeCanPutCheese, PlacePlateHere, RostiIsReadyToServe}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Global::AlpineRostiUnlock.Set(c.level >= 12 ? 1 : 0);
    Global::AlpineCheeseUnlock.Set(c.level >= 12 ? 1 : 0);
    PlayLevel(c.level, c.order, false);
    const std::vector<int> seen = FollowHand(c.done);
    ASSERT_TRUE(c.done.Get()) << "the lesson did not end";
    // The steps that follow a pick-up flash by within one move; the ones listed must all show, in order.
    std::size_t at = 0;
    for (int step : seen) {
      if (at < c.steps.size() && step == c.steps[at]) ++at;
    }
    EXPECT_EQ(at, c.steps.size()) << "a step of the lesson was skipped";
    OnBoarding& guide = *OnBoarding::Instance();
    EXPECT_FALSE(guide.onBoardingPlaying);
    EXPECT_FALSE(guide.disableTimer) << "the level clock stayed held";

    // The player finishes and serves the dish.
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer);
    if (c.dish == alpine::kRos) Drag("Rosti_Ready", "Plate 0");
    EXPECT_EQ(Dish(0).productID, c.dish);
    Drag("Plate 0", customer->Path());
    EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  }
}

}  // namespace
}  // namespace kalvette::testing
