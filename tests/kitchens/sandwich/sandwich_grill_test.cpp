// The sandwich grill's clock, by game time through the player's touches: a
// held sandwich does not burn, and a kitchen whose grills all stand empty
// for five seconds running raises the level's flag, which a sandwich on a
// grill holds off.

#include "kitchens/sandwich/sandwich_play_fixture.h"
#include "state/level_counters.h"

namespace kalvette::testing {
namespace {

using namespace sandwich;

TEST_F(SandwichPlayTest, AHeldSandwichDoesNotBurnAndBurnsOnceLetGo) {
  PlayLevel(3, "133");
  ASSERT_TRUE(Customer());
  Build({{"Ingredient_Cheese_", kCheese}});
  Drag("Plate 0", "Pan_0");
  ASSERT_TRUE(ToastedOn(0));
  std::string error;
  const auto at = driver.Centre("Pan_0/Item", &error);
  ASSERT_TRUE(at) << error;
  driver.TouchAt(*at, true);
  driver.Frames(2);
  ASSERT_TRUE(Kitchen().Holding());
  EXPECT_TRUE(Grill(0).isIngredientInHand);
  driver.Wait(Global::dishBurnTime + 5);
  EXPECT_TRUE(OnGrill(0).isItemPrepared) << "the sandwich burnt in the hand";
  driver.TouchAt(*at, false);
  driver.Wait(1);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_FALSE(Grill(0).isIngredientInHand) << "the grill still thinks its sandwich is held";
  for (int second = 0; second < Global::dishBurnTime + 5 && OnGrill(0).isItemPrepared; ++second) driver.Wait(1);
  EXPECT_FALSE(OnGrill(0).isItemPrepared) << "the sandwich let go never burnt";
}

TEST_F(SandwichPlayTest, GrillsLeftEmptyFiveSecondsInARowRaiseTheLevelsFlag) {
  PlayLevel(3, "133");
  ASSERT_TRUE(Customer());
  Global::isGrillEmptyFor5Sec = false;
  Kitchen().counterForEmptyGrill = 0;
  Build({{"Ingredient_Cheese_", kCheese}});
  Drag("Plate 0", "Pan_0");
  driver.Wait(4);
  EXPECT_EQ(Kitchen().counterForEmptyGrill, 0) << "a grill with a sandwich counted as empty";
  for (int second = 0; second < 30 && !Grill(0).isEmpty; ++second) {
    if (OnGrill(0).isItemPrepared) Drag("Pan_0/Item", "DustBin");
    driver.Wait(1);
  }
  ASSERT_TRUE(Grill(0).isEmpty);
  for (int second = 0; second < 12 && !Global::isGrillEmptyFor5Sec; ++second) driver.Wait(1);
  EXPECT_TRUE(Global::isGrillEmptyFor5Sec);
}

// A press on the cookie refill button is forgotten when the finger lifts,
// so no later release over the button opens the offer by itself.
TEST_F(SandwichPlayTest, ThePressOnTheRefillButtonEndsWithItsRelease) {
  PlayLevel(3, "133");
  ASSERT_TRUE(Customer());
  EXPECT_EQ(Kitchen().look.refillButtonName, "RefillCookiesButton");
  Kitchen().isRefillButtonPressed = true;
  Tap(Tray("Ingredient_Bread_", kBread));
  EXPECT_FALSE(Kitchen().isRefillButtonPressed);
}

}  // namespace
}  // namespace kalvette::testing
