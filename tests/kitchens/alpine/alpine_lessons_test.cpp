// The Alpine street's lessons played by doing only what the hand shows: the
// first bratwurst on level 1 and the first rosti on level 12, each ending
// with its stored flag set, the game running again and the dish served.

#include <gtest/gtest.h>

#include <vector>

#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_play_fixture.h"
#include "state/city_arrays.h"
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

// A lesson whose level the player has already passed is taken as learnt on
// entering a level, so the dish's first order teaches nothing.
TEST_F(AlpineLessonTest, ALessonBehindThePlayerIsTakenAsLearnt) {
  Global::AlpineRostiUnlock.Set(1);
  Global::AlpineCheeseUnlock.Set(1);
  Global::latestLevelUnlocked[kCity] = 13;
  Global::SaveCityDetails();  // the level reads them back as it loads
  PlayLevel(12, "550", false);
  EXPECT_TRUE(Global::TeachBratwurstDone.Get());
  EXPECT_TRUE(Global::TeachRostiDone.Get());
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, defaultID) << "the rosti was taught again";
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying);
}

}  // namespace
}  // namespace kalvette::testing
