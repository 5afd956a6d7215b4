// The barbecue street's level-start lesson: grilled corn is announced once,
// in the first level that has it, and a tap sends the announcement away.

#include "kitchens/barbecue/bbq_play_fixture.h"
#include "state/stored_guides.h"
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
};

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
