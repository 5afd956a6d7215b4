// The oven as a batch cooker with the options another street's appliances
// use: an automatic form with its own plate count and cooking time, an idle
// light beside the busy one, and word when a batch starts and is ready.

#include "appliances/plate_batch_cooker.h"
#include "kitchens/barbecue/bbq_play_fixture.h"
#include "platform/scene.h"

namespace kalvette::testing {
namespace {

TEST_F(BbqPlayTest, AnAutomaticCookerKeepsToItsOwnPlateCountAndTimeAndSwapsItsLights) {
  Global::BBQMacCheeseUnlock.Set(1);
  SetLevels(3);  // the oven's row has more than one plate in use
  PlayLevel(11, "221", true);
  PlateBatchCooker& oven = *Kitchen().MacNCheeseManager;
  ASSERT_GT(oven.InUse(), 1);
  platform::Node& idle = platform::CreateNode("Idle", &oven.node());
  oven.idleLight = platform::Ref(&idle);
  int started = 0, ready = 0;
  oven.onStarted = [&] { ++started; };
  oven.onReady = [&] { ++ready; };
  oven.automatic = true;
  oven.automaticCapacity = 1;
  oven.automaticSeconds = 2;
  ASSERT_EQ(oven.InUse(), 1);

  oven.StartNow();
  oven.StartNow();  // a batch cooking ignores a second start
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(oven.busyLight->ActiveSelf());
  EXPECT_FALSE(idle.ActiveSelf());
  driver.Wait(1);
  EXPECT_EQ(ready, 0);
  driver.Wait(1.5);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Dish(6).productID, 221);
  EXPECT_FALSE(Dish(7).node().ActiveSelf()) << "the automatic form cooks for its own plate count only";
  EXPECT_FALSE(oven.busyLight->ActiveSelf());
  EXPECT_TRUE(idle.ActiveSelf());
  EXPECT_EQ(started, 1) << "its one plate is full, so no batch follows";
}

// The owned automatic oven bakes three plates in three seconds, however few
// and slow the oven's own row at its level would give.
TEST_F(BbqPlayTest, TheOwnedAutomaticOvenBakesThreePlatesInThreeSeconds) {
  Global::BBQMacCheeseUnlock.Set(1);
  Global::isAutoOvenEnabledForBBQ.Set(true);
  PlayLevel(11, "221", true);
  PlateBatchCooker& oven = *Kitchen().MacNCheeseManager;
  ASSERT_TRUE(oven.automatic);
  EXPECT_EQ(oven.InUse(), 3);
  auto baked = [&] { return Dish(6).productID == 221 && Dish(7).productID == 221 && Dish(8).productID == 221; };
  for (int frame = 0; frame < 60 * 4 && !baked(); ++frame) driver.Frames(1);
  EXPECT_TRUE(baked()) << "the first batch is not three plates within its three seconds";
}

}  // namespace
}  // namespace kalvette::testing
