// The barbecue street's lessons: the first mashed potato and pork chop played
// by doing only what the hand shows, and grilled corn announced once, in the
// first level that has it, and sent away by a tap.

#include <vector>

#include "kitchens/barbecue/bbq_play_fixture.h"
#include "state/stored_guides.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

class BbqLessonTest : public BbqPlayTest {
 protected:
  static bool Announcing() {
    const OnBoarding* guide = OnBoarding::Instance();
    return guide && guide->currentBoardingID == grilledCornIntro;
  }

  // Follows the hand (or taps anywhere when the step asks for it) until the
  // lesson is done; gives the steps met, in order, each checked for words.
  std::vector<int> FollowHand() {
    std::vector<int> seen;
    for (int turn = 0; turn < 160 && !Global::isMashPotatoOnBoardingDone.Get(); ++turn) {
      OnBoarding& guide = *OnBoarding::Instance();
      GuideFigure& figure = *GuideFigure::Instance();
      const int step = guide.currentBoardingID;
      if (guide.onBoardingPlaying && step != defaultID && (seen.empty() || seen.back() != step)) {
        seen.push_back(step);
        const platform::Node* panel = guide.inGameOnBoardingObjs[step].Get();
        EXPECT_TRUE(panel && panel->ActiveInHierarchy() && panel->ChildCount() > 0)
            << "step " << step << " has no words";
      }
      if (auto hand = figure.Pointer(); hand && hand->kind == HandKind::drag) {
        DragAt(hand->from, hand->to);
        driver.Wait(1);
      } else if (hand && hand->kind == HandKind::tap) {
        TapAt(hand->from);
      } else if (figure.WantsAnyTap()) {
        TapAt(figure.AnyTapPoint());
      } else {
        driver.Wait(0.5);
      }
    }
    return seen;
  }
  void TapAt(glm::vec2 at) {
    driver.TouchAt(at, true);
    driver.TouchAt(at, false);
    driver.Wait(1);
  }
};

TEST_F(BbqLessonTest, TheFirstMashAndChopArePlayedByFollowingTheHand) {
  Global::isMashPotatoOnBoardingDone.Set(false);
  PlayLevel(1, "217");
  // The chop customer comes once the mashed potato is served.
  LevelData::level.push_back({"1", "1", "90", "5", "216"});
  LevelData::maxCustomer = 2;
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, customerOrderMashPotato);
  TapAt({640, 360});
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnMashPotato);
  // A touch the step does not ask for does nothing.
  Tap(Kitchen().RawChops());
  EXPECT_TRUE(Pan(0).isEmpty) << "the grill took a chop during the mashed potato step";
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnMashPotato);

  const std::vector<int> steps = FollowHand();
  const std::vector<int> expected{tapOnMashPotato, dragMashPotatoToPlate, serveMashPotatoToCustomer,
                                  timeToBBQ,       tapOnPorkChop,         porkChopCooking,
                                  tapOnPlate,      dragPorkChopOnPlate,   servePorkChopToCustomer};
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(Global::isMashPotatoOnBoardingDone.Get());
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_FALSE(guide.onBoardingPlaying) << "the lesson still holds the game";
  EXPECT_FALSE(guide.disableTimer);
  EXPECT_FALSE(guide.spawnSecondCustomerForOnBoarding);
  const auto& customers = CustomerHandler::instance()->customerDetails;
  ASSERT_EQ(customers.size(), 2u);
  EXPECT_TRUE(customers[0]->isServed && customers[1]->isServed) << "a lesson dish was not served";
}

TEST_F(BbqLessonTest, AMashLetGoAwayFromTheTrayAsksForItAgain) {
  Global::isMashPotatoOnBoardingDone.Set(false);
  PlayLevel(1, "217");
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  TapAt({640, 360});
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnMashPotato);
  Drag(Kitchen().Side("MashedPotato_", 42), "DustBin");
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnMashPotato);
}

TEST_F(BbqLessonTest, GrilledCornIsAnnouncedOnceFromTheLevelThatHasIt) {
  struct Case {
    int level;
    bool done;
    bool announced;
  };
  // The announcing case comes first, in the scene built first, as a player meets it.
  const Case cases[] = {{3, false, true}, {2, false, false}, {3, true, false}, {5, false, true}};
  for (const Case& c : cases) {
    Global::isGrilledCornOnBoardingDone.Set(c.done);
    PlayLevel(c.level, "217");
    driver.Wait(1.5);
    EXPECT_EQ(Announcing(), c.announced) << "level " << c.level << (c.done ? ", already seen" : "");
    if (!c.announced) continue;
    const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[grilledCornIntro].Get();
    EXPECT_TRUE(panel && panel->ActiveInHierarchy() && panel->ChildCount() > 0) << "the announcement has no words";
    driver.TouchAt({640, 360}, true);
    driver.TouchAt({640, 360}, false);
    driver.Wait(0.5);
    EXPECT_FALSE(Announcing()) << "the tap did not send it away";
    EXPECT_TRUE(Global::isGrilledCornOnBoardingDone.Get());
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the level is still held";
  }
}

}  // namespace
}  // namespace kalvette::testing
