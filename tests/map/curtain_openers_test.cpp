// While the curtain closes over a screen, the screen stays current: the
// curtain's end leaves the scene by it. Each way to open or leave a screen
// is tried between the touch that closes the curtain and its end.

#include <functional>
#include <string>

#include "analytics/swrve_manager.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "save/save_document.h"
#include "save/sync_popup.h"
#include "services/setting_script.h"
#include "shell/connectivity.h"
#include "shell/menu_fixture.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

class CurtainOpeners : public ShellTest {
 protected:
  void TearDown() override {
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    CitySelectionState::challengeOfflinePopupActive = false;
    ShellTest::TearDown();
  }
};

// One way to open or leave something while the curtain closes. The popups come
// up once the curtain has started, and some of them are drawn over it.
struct Opener {
  const char* tapped;  // "back" is the back key
  std::function<void()> open = {};
  const char* stays = nullptr;  // what the tap would have changed
};

void ShowUploadDialog() {
  platform::Node* canvas = platform::FindNode("Canvas_UploadSave");
  ASSERT_NE(canvas, nullptr);
  canvas->FindDeep("FullMask")->SetActive(true);
}

void ShowNotification() { MainMenuState::instance()->DisplayNotificationPopUp(true, "Oops", "No connection"); }

TEST_F(CurtainOpeners, TheLevelMapsButtonsPopupsAndBackKeyWaitWhileTheCurtainClosesIntoALevel) {
  const Opener openers[] = {
      {"GoalsButton"},
      {"MapSettingsButton"},
      {"Treasury/Coins"},  // the wallet opens the store
      {"Treasury/Gems"},
      {"BackButton"},
      {"Truck"},
      {"back"},
      {"NotificationPopUp/Window/Content/OkButton", ShowNotification, "NotificationPopUp/Window"},
      // Offline after a cook-off level asked for the network, its OK leads the level map away.
      {"NotificationPopUp/Window/Content/OkButton",
       [] {
         Connectivity::SetReachability(NetworkReachability::NotReachable);
         CitySelectionState::challengeOfflinePopupActive = true;
         ShowNotification();
       },
       "NotificationPopUp/Window"},
      {"FullMask/Window/Content/Close", ShowUploadDialog, "FullMask/Window"},
      {"DeviceData/Content/Choose",
       [] { save::OpenSyncPopup(save::PlayerStanding{.level = 9, .coins = 900}, [](bool) {}); }, "ConfirmOff"},
      {"InAppMessage/Window/CloseButton",
       [] { SwrveManager::GetInstance()->ShowInAppMessage({"welcome", "Hello", "Words"}); }, "InAppMessage/Window"},
  };
  int row = 0;
  for (const Opener& opener : openers) {
    SCOPED_TRACE(::testing::Message() << "row " << ++row << ": " << opener.tapped);
    driver.Stop();
    ResetRun();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    CitySelectionState::challengeOfflinePopupActive = false;
    Global::loadLevelSelectionScreen = true;
    Start("City1");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    Tap("Level_1");
    driver.Frames(2);
    if (opener.open) {
      opener.open();
      driver.Frames(2);
    }
    if (std::string(opener.tapped) == "back") {
      driver.Back();
    } else {
      Tap(opener.tapped);
    }
    driver.Frames(2);
    if (opener.stays) EXPECT_TRUE(Visible(opener.stays)) << "the tap reached the popup under the closing curtain";
    EXPECT_EQ(Current(), StateID::LevelSelectionState);
    const SettingScript* settings = Menu().node().GetComponent<SettingScript>();
    EXPECT_FALSE(settings && settings->Enabled()) << "no settings panel over the change";
    driver.Wait(3.0);
    EXPECT_EQ(SceneName(), "City1");
    EXPECT_EQ(Current(), StateID::InGameState) << "the closed curtain leads into the level";
  }
}

// A finger already on a button when the curtain starts to close lets go of it
// without a click, so nothing opens under the clouds.
TEST_F(CurtainOpeners, AButtonPressedBeforeTheCurtainClosesLetsGoWithoutAClick) {
  for (const char* pressed : {"GoalsButton", "MapSettingsButton"}) {
    SCOPED_TRACE(pressed);
    driver.Stop();
    ResetRun();
    Global::loadLevelSelectionScreen = true;
    Start("City1");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    std::string error;
    ASSERT_TRUE(driver.Press(pressed, &error)) << error;
    driver.Frames(2);
    // Another finger taps the first stop, and the curtain starts closing into the level.
    platform::Node* stop = platform::FindNode("Level_1");
    ASSERT_NE(stop, nullptr);
    stop->GetComponent<platform::UiButton>()->onClick.Raise();
    driver.Frames(2);
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Frames(2);
    EXPECT_EQ(Current(), StateID::LevelSelectionState) << "the held button clicked under the closing curtain";
    const SettingScript* settings = Menu().node().GetComponent<SettingScript>();
    EXPECT_FALSE(settings && settings->Enabled()) << "no settings panel over the change";
    driver.Wait(3.0);
    EXPECT_EQ(SceneName(), "City1");
    EXPECT_EQ(Current(), StateID::InGameState) << "the closed curtain leads into the level";
  }
}

}  // namespace
}  // namespace kalvette::testing
