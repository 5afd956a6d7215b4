// The store as a player reaches it: from the city map's store button, through
// the partner's stand-in payment sheet, back to where it was opened.

#include "app/runtime.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/sandbox.h"
#include "save/pending_feature_values.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "state/stored_session.h"
#include "state/vx_data.h"
#include "store/purchase_catalogue.h"

namespace kalvette::testing {
namespace {

using Answer = sandbox::PaymentSheet::Answer;

class StoreScreen : public ShellTest {
 protected:
  // On the city map, signed in to the partner's account, with the bridge the splash leaves behind.
  void StartFromBoot() {
    Start("MainMenu");
    PurchaseCatalogue::Reset();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState) << driver.Tree();
    ASSERT_TRUE(VX_Data::SignIn(Partner().AccountId()));
    AddPluginHalvorn(*platform::SceneManager::ActiveScene());
    driver.Wait(0.1);
    ASSERT_NE(PluginHalvorn::Instance(), nullptr);
  }
  sandbox::ChannelPlugin& Partner() { return Runtime::LocalSandbox()->Plugin(); }
  void OpenStore() {
    Tap("StoreButton");
    driver.Wait(0.5);
    ASSERT_EQ(Current(), StateID::StoreMenuState);
  }
};

TEST_F(StoreScreen, APackTappedInTheStoreIsPaidThroughThePartnerAndGrantedOnce) {
  StartFromBoot();
  const int coins = GameManager::TC();
  const int gems = GameManager::TG();
  OpenStore();
  Partner().SetPaymentSheet({.answer = Answer::kCancel});
  Tap("CoinPack2/Footer/Buy");
  driver.Wait(4);
  EXPECT_EQ(GameManager::TC(), coins);

  Partner().SetPaymentSheet({.answer = Answer::kPay});
  Tap("CoinPack2/Footer/Buy");
  driver.Wait(5);
  EXPECT_EQ(GameManager::TC(), coins + 3000);
  EXPECT_EQ(PayOrders::pending.Get(), "null");

  Tap("StoreTabs/Tab1");
  driver.Wait(0.3);
  Tap("GemPack6/Footer/Buy");  // the sixth card passes pack 6
  driver.Wait(5);
  EXPECT_EQ(GameManager::TG(), gems + 900);
  driver.Wait(25);  // the partner's polling runs out
  EXPECT_EQ(GameManager::TC(), coins + 3000);
  EXPECT_EQ(GameManager::TG(), gems + 900);

  Tap("StorePanel/CloseButton");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
}

TEST_F(StoreScreen, TheFollowRowPaysOnceEvenWhenTappedTwiceDuringItsSound) {
  StartFromBoot();
  const int coins = GameManager::TC();
  OpenStore();
  Tap("StoreTabs/Tab2");
  driver.Wait(0.3);
  Tap("FreeRow4/Button");
  Tap("FreeRow4/Button");
  driver.Wait(1);
  EXPECT_EQ(GameManager::TC(), coins + 500);
  EXPECT_TRUE(save::pending::isTwitterFollowed.Get());
  EXPECT_FALSE(Visible("FreeRow4/Button"));
  EXPECT_TRUE(Visible("FreeRow4/Done"));
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
}

}  // namespace
}  // namespace kalvette::testing
