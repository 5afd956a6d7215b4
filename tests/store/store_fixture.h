#pragma once
// The store as a player reaches it: on the city map, signed in to the
// partner's account, with the bridge the splash leaves behind.

#include <chrono>
#include <thread>

#include "app/runtime.h"
#include "channel/plugin_halvorn.h"
#include "platform/services.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/sandbox.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"

namespace kalvette::testing {

class StoreScreen : public ShellTest {
 protected:
  // A fresh run knows nothing of an earlier test's purchases.
  void TearDown() override {
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
    ShellTest::TearDown();
  }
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
  // Game time passes a quarter second at a time, and each step waits, in real
  // time, for the answers of the requests it sent.
  void Answered(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.25) {
      driver.Wait(0.25);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (platform::Services::Http().InFlight() > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        driver.Frames(1);
      }
    }
  }
  sandbox::ChannelPlugin& Partner() { return Runtime::LocalSandbox()->Plugin(); }
  void OpenStore() {
    Tap("StoreButton");
    driver.Wait(0.5);
    ASSERT_EQ(Current(), StateID::StoreMenuState);
  }
};

}  // namespace kalvette::testing
