// The pancake griddle's glow, watched frame by frame from the tap on the
// batter jug: it shows while the batch cooks, brightens a tenth at a time to
// full and dims back to three tenths, and goes out as the pancakes are laid.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "appliances/potato_wedges_manager.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "platform/sprite_renderer.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using K = BreakfastKitchenManager;
constexpr int kCity = 7;

class PancakeGlowTest : public PanPlatePlayTest<K, kCity> {
 protected:
  void SetUp() override {
    PanPlatePlayTest::SetUp();
    Global::PancakeUnlocked.Set(1);
    PlayIn("City8", 8, {std::to_string(BreakfastProductIds::pancake)});
  }
  static PotatoWedgesManager& Griddle() { return *PotatoWedgesManager::instance(); }
  static platform::Node& Glow() { return Griddle().glowRender->node(); }
  static int Tenths() { return static_cast<int>(std::lround(Griddle().glowRender->color.a * 10)); }
};

TEST_F(PancakeGlowTest, TheGlowPulsesWhileTheBatchCooksAndGoesOutAsItFills) {
  ASSERT_TRUE(Griddle().glowRender) << "the griddle has no glow";
  ASSERT_TRUE(Glow().GetComponent<platform::SpriteRenderer>()->sprite) << "the glow has no picture";
  EXPECT_FALSE(Glow().ActiveSelf()) << "the glow shows before anything cooks";

  Tap("Appetizer_Raw");
  ASSERT_TRUE(Griddle().isBaking);
  std::vector<int> steps;  // every brightness the glow went through, in tenths
  int framesAfterFill = -1;
  for (int frame = 0; frame < 60 * 20 && framesAfterFill < 0; ++frame) {
    driver.Frames(1);
    if (Glow().ActiveSelf() && (steps.empty() || steps.back() != Tenths())) steps.push_back(Tenths());
    if (Griddle().potatoWedges[0]->ActiveSelf()) framesAfterFill = 0;
  }
  ASSERT_EQ(framesAfterFill, 0) << "no pancake came off the griddle";
  // The tap itself takes a few frames, so the watch starts on the way up:
  // from there up to full, down to three tenths, and up again, a tenth a step.
  ASSERT_GE(steps.size(), 17u) << "the batch cooked too briefly to see a whole swing";
  ASSERT_LT(steps.front(), 10);
  std::vector<int> swing = {steps.front()};
  for (int up = 1; swing.size() < steps.size();) {
    const int next = swing.back() + up;
    if (next > 10 || next < 3) {
      up = -up;
      continue;
    }
    swing.push_back(next);
  }
  EXPECT_EQ(steps, swing);

  // Within a tenth of a second of the fill it is out and its flags are down.
  for (int frame = 0; frame < 7 && Glow().ActiveSelf(); ++frame) driver.Frames(1);
  EXPECT_FALSE(Glow().ActiveSelf()) << "the glow still shows a tenth of a second after the fill";
  EXPECT_FALSE(Griddle().isBaking);
  EXPECT_FALSE(Griddle().fadeIn || Griddle().fadeOut);
}

}  // namespace
}  // namespace kalvette::testing
