// The cost of what is thrown away pops up over every street's dust bin.

#include <gtest/gtest.h>

#include "kitchen/bin_deduction.h"
#include "kitchen/kitchen.h"
#include "kitchens/street_play_fixture.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/ui_label.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

// Opens five street scenes in turn and checks that the deduction figure sits over the dust bin,
// stays hidden until its trigger fires, then shows unclipped and goes away again. The fixture adds
// nothing to StreetPlayTest.
class BinDeductionTest : public StreetPlayTest {};

TEST_F(BinDeductionTest, EveryStreetsBinHasItsFigureStandingOverIt) {
  struct Street {
    const char* scene;
    int city;
  };
  for (const Street& street :
       {Street{"City1", 0}, Street{"City2", 1}, Street{"City3", 2}, Street{"City4", 3}, Street{"City7", 6}}) {
    Global::cityID = street.city;
    OpenLevel(street.scene, 2, {{"0", "1", "90", "200", "0"}});
    Kitchen* kitchen = Kitchen::Current();
    ASSERT_TRUE(kitchen && kitchen->dustbin) << street.scene;
    ASSERT_TRUE(kitchen->scoreDeduction && kitchen->scoreDeductionAnimator) << street.scene;
    const BinDeduction& follow = *kitchen->scoreDeductionAnimator->node().GetComponent<BinDeduction>();
    // The figure's anchored position is in canvas units, so it is multiplied by this scale before
    // it is compared with the bin's screen position.
    const float scale = follow.canvas->Scale();
    const glm::vec2 bin = platform::Camera::Main()->WorldToScreenPoint(kitchen->dustbin->Position());
    EXPECT_NEAR(follow.rect->anchoredPosition.x * scale, bin.x, 1) << street.scene;
    // Flips the y axis, so a smaller figureY is higher up: on a screen 1080 high, an anchored y of
    // 300 at scale 2 gives 480, which is above a bin at 600.
    const float figureY = platform::Camera::ScreenSize().y - follow.rect->anchoredPosition.y * scale;
    EXPECT_LT(figureY, bin.y) << street.scene << ": the figure stands above the bin";
    EXPECT_FALSE(kitchen->scoreDeduction->node().ActiveInHierarchy()) << "nothing thrown yet";
    // A throw pops the figure up whole for a moment.
    kitchen->scoreDeduction->text = "-120";
    kitchen->scoreDeductionAnimator->SetTrigger("DeductTrigger");
    driver.Frames(10);
    EXPECT_TRUE(kitchen->scoreDeduction->node().ActiveInHierarchy()) << street.scene;
    EXPECT_FALSE(kitchen->scoreDeduction->Clipped()) << street.scene;
    // This wait comes on top of the ten frames already run, so it ends past the show time counted
    // from the trigger.
    driver.Wait(BinDeduction::kShowSeconds);
    EXPECT_FALSE(kitchen->scoreDeduction->node().ActiveInHierarchy()) << street.scene << ": it goes again";
  }
}

}  // namespace
}  // namespace kalvette::testing
