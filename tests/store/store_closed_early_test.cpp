// A player who pays for a pack and tries to leave the store at once. The
// back key closes the store under the order screen's waiting layer, so its
// answer shows over the city map; the store's close button lies under that
// layer and takes no touch until the answer is read. Either way the answer's
// OK closes it, the pack is granted once, and the map takes touches again.

#include "channel/pay_orders.h"
#include "level/game_manager.h"
#include "store/store_fixture.h"

namespace kalvette::testing {
namespace {

TEST_F(StoreScreen, LeavingTheStoreRightAfterPayingLeavesTheMapTakingTouchesAndGrantsOnce) {
  for (const bool backKey : {true, false}) {
    SCOPED_TRACE(backKey ? "the back key" : "the close button");
    StartFromBoot();
    const int coins = GameManager::TC();
    OpenStore();
    Tap("CoinPack2/Footer/Buy");
    Answered(0.5);
    Tap("SheetPay");
    driver.Frames(2);
    ASSERT_FALSE(Visible("Succeed/OK")) << "the answer is not in yet";
    if (backKey) {
      driver.Back();
    } else {
      Tap("StorePanel/CloseButton");
    }
    driver.Wait(0.5);
    EXPECT_TRUE(Visible("PayLayers/Window/Content/Loading/Line/Text"));
    EXPECT_EQ(Current(), backKey ? StateID::CitySelectionState : StateID::StoreMenuState);

    for (int i = 0; i < 40 && !Visible("Succeed/OK"); ++i) Answered(0.25);
    Answered(0.5);
    EXPECT_EQ(GameManager::TC(), coins + 3500);
    Tap("Succeed/OK");
    driver.Wait(0.5);
    EXPECT_FALSE(Visible("PayLayers/Window"));
    if (!backKey) {
      Tap("StorePanel/CloseButton");
      driver.Wait(0.5);
    }
    ASSERT_EQ(Current(), StateID::CitySelectionState);

    Tap("City_1");
    driver.Wait(0.5);
    ASSERT_TRUE(Visible("StatScreen/Window")) << driver.Tree();
    Tap("StatPlayButton");
    driver.Wait(3.0);
    EXPECT_EQ(SceneName(), "City1");
    EXPECT_EQ(Current(), StateID::LevelSelectionState);
    Answered(25);  // the partner's polling runs out
    EXPECT_EQ(GameManager::TC(), coins + 3500);
    EXPECT_EQ(PayOrders::pending.Get(), "null");
    driver.Stop();
    ResetRun();
  }
}

}  // namespace
}  // namespace kalvette::testing
