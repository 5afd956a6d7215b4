// While the curtain closes over a screen, the screen stays current: the
// curtain's end leaves the scene by it. Each way to open or leave a screen
// is tried between the touch that closes the curtain and its end.

#include <string>

#include "services/setting_script.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

class CurtainOpeners : public ShellTest {};

TEST_F(CurtainOpeners, TheLevelMapsButtonsAndBackKeyWaitWhileTheCurtainClosesIntoALevel) {
  // "back" is the back key; the rest are the level map's buttons and its wallet, which opens the store.
  for (const char* opener :
       {"GoalsButton", "MapSettingsButton", "Treasury/Coins", "Treasury/Gems", "BackButton", "Truck", "back"}) {
    SCOPED_TRACE(opener);
    driver.Stop();
    ResetRun();
    Global::loadLevelSelectionScreen = true;
    Start("City1");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    Tap("Level_1");
    driver.Frames(2);
    if (std::string(opener) == "back") {
      driver.Back();
    } else {
      Tap(opener);
    }
    driver.Frames(2);
    EXPECT_EQ(Current(), StateID::LevelSelectionState);
    const SettingScript* settings = Menu().node().GetComponent<SettingScript>();
    EXPECT_FALSE(settings && settings->Enabled()) << "no settings panel over the change";
    driver.Wait(3.0);
    EXPECT_EQ(SceneName(), "City1");
    EXPECT_EQ(Current(), StateID::InGameState) << "the closed curtain leads into the level";
  }
}

}  // namespace
}  // namespace kalvette::testing
