// A batch appliance that fills plates, played by touches in the barbecue
// kitchen: the macaroni oven's door shuts on a batch; the oven dings and
// shows ready as its time is up, and its door opens on its plates a third of
// a second later.

#include <gtest/gtest.h>

#include "appliances/plate_batch_cooker.h"
#include "kitchens/barbecue/bbq_play_fixture.h"
#include "kitchens/heard_sounds.h"
#include "shell/sound_state.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

TEST_F(BbqPlayTest, TheOvenDingsAndShowsReadyThenItsPlatesComeOutAMomentLater) {
  HeardSounds sounds;
  Global::BBQMacCheeseUnlock.Set(1);
  PlayLevel(11, "221", true);
  PlateBatchCooker& oven = *Kitchen().MacNCheeseManager;
  sounds.Forget();
  Tap("Mac n cheese oven");
  ASSERT_TRUE(oven.Busy());
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_OVEN_LID_CLOSE)) << "the oven door did not shut";
  for (int frame = 0; frame < 60 * 30 && !sounds.Heard(SoundState::SFX_ITEM_READY); ++frame) driver.Frames(1);
  ASSERT_TRUE(sounds.Heard(SoundState::SFX_ITEM_READY)) << "the oven never dinged";
  EXPECT_FALSE(oven.busyLight->ActiveSelf()) << "the busy light is still on at the ding";
  EXPECT_FALSE(Dish(6).node().ActiveSelf()) << "the plate came out with the ding";
  EXPECT_TRUE(oven.Busy()) << "a tap could start a second batch meanwhile";
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_OVEN_LID_OPEN)) << "the door opened at the ding";
  driver.Wait(0.25);
  EXPECT_FALSE(Dish(6).node().ActiveSelf()) << "the plate came out before the pause was over";
  driver.Wait(0.2);
  EXPECT_EQ(Dish(6).productID, 221) << "the plate did not come out after the pause";
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_OVEN_LID_OPEN)) << "the door did not open for the plate";
  EXPECT_FALSE(oven.Busy());
}

}  // namespace
}  // namespace kalvette::testing
