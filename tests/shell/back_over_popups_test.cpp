// The back key with a popup over a screen: the popup closes, the screen under
// it stays, and only the next press goes back from the screen.

#include <string>

#include "services/setting_script.h"
#include "shell/menu_system.h"
#include "upgrades/upgrade_fixture.h"

namespace kalvette::testing {
namespace {

class BackOverPopups : public UpgradeTest {
 protected:
  // The two frames let the press be handled before a test looks at the screen.
  void Press() {
    driver.Back();
    driver.Frames(2);
  }
};

TEST_F(BackOverPopups, TheSettingsOverAScreenCloseFirst) {
  const StateID screens[] = {StateID::CitySelectionState, StateID::UpgradeMenuState, StateID::ExteriorUpgradeState,
                             StateID::StoreMenuState, StateID::AchievementState};
  for (StateID screen : screens) {
    SCOPED_TRACE(static_cast<int>(screen));
    // Going through the city map gives each round the same starting point, whatever the round
    // before left open.
    Open(StateID::CitySelectionState);
    Open(screen);
    ASSERT_EQ(Current(), screen);
    Tap("SettingsButton");
    driver.Wait(0.3);
    // Without this check, a settings window that never opened would pass the test for being
    // closed.
    ASSERT_TRUE(Visible("SettingScreen/Window/CloseButton"));
    Press();
    EXPECT_FALSE(Visible("SettingScreen/Window/CloseButton"));
    EXPECT_EQ(Current(), screen) << "the screen under the settings stays";
  }
}

TEST_F(BackOverPopups, TheOrderPanelsOverTheStoreCloseFirst) {
  Open(StateID::CitySelectionState);
  Open(StateID::StoreMenuState);
  Tap("StoreTabs/Tab2");
  Tap("MissingGoods/Button");
  driver.Wait(0.4);
  Tap("PayInput/Window/Content/LastPayment");
  driver.Wait(0.4);
  // Two panels now lie over the store, VerifyPay on top of PayInput. Each of the three presses may
  // take away one layer only: VerifyPay, then PayInput, then the store itself.
  ASSERT_TRUE(Visible("VerifyPay/Window"));
  Press();
  EXPECT_FALSE(Visible("VerifyPay/Window"));
  EXPECT_TRUE(Visible("PayInput/Window"));
  Press();
  EXPECT_FALSE(Visible("PayInput/Window"));
  EXPECT_EQ(Current(), StateID::StoreMenuState);
  Press();
  EXPECT_EQ(Current(), StateID::CitySelectionState);
}

}  // namespace
}  // namespace kalvette::testing
