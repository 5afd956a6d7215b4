// The device-or-server popup on the splash, played through its buttons: what
// each side shows, what a choice stores and takes, and what it marks for the
// next upload.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "playtest/driver.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/sync_popup.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "shell/sound_splash.h"
#include "startup/google_play_services.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/save_list.h"
#include "state/session_state.h"
#include "state/stored_account.h"

namespace kalvette::testing {
namespace {

// Node path of the popup's own buttons. The second confirmation hangs under another root,
// CloudConfirmationPopUp, so its taps spell out their full path.
constexpr const char* kPopup = "ResetSyncPopUp/Window/Content/";

class SyncPopupTest : public ::testing::Test {
 protected:
  // The run starts in Boot and the test loads Splash itself. The static upload list, fetched flag
  // and chosen option are emptied only after the two frames, so whatever a test finds in them
  // later was put there after set-up and not by the start.
  void SetUp() override {
    std::string error;
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    platform::SceneManager::Load("Splash");
    driver.Frames(2);
    Global::listOfKeysToBePushedtoCloud.clear();
    Global::isDataFetchedFromCloud = false;
    save::SyncPopup::conflictDataOptionChosen.clear();
  }
  // Logged errors are counted while the driver still runs, so an error raised anywhere in the test
  // fails it even when all its other expectations held.
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0);
    CloudDataManager::FlushLocalCopy();
    driver.Stop();
    ResetRun();
  }

  // The server's copy: this device's standing with other wallets.
  void Receive(int serverCoins, int serverGems, int deviceCoins, int deviceGems) {
    // The server's wallet is put into the game first so that the built document records it; the
    // device's wallet then replaces it in memory. With Receive(800, 20, 500, 20) the copy says 800
    // coins while the game holds 500, and everything else is equal on both sides.
    GameManager::SetTC(serverCoins);
    GameManager::SetTG(serverGems);
    const std::string copy = save::SaveDocument::Build(false);
    GameManager::SetTC(deviceCoins);
    GameManager::SetTG(deviceGems);
    // The callback is the game's way onward from the popup. Tests read movedOn to tell a settled
    // choice from one still open.
    CloudDataManager::Instance()->WriteToLocal(copy, [this] { movedOn = true; });
    driver.Frames(1);
    popup = platform::FindObjectOfType<save::SyncPopup>();
    ASSERT_TRUE(popup);
  }
  void Tap(const std::string& path) {
    std::string error;
    // A failed tap prints the node tree, which shows whether the path is wrong or the button is
    // missing. The frame after a tap lets its effect reach the scene before the next check.
    ASSERT_TRUE(driver.Tap(path, &error)) << error << "\n" << driver.Tree();
    driver.Frames(1);
  }
  // The tap sound of the splash, heard since the last call.
  bool Clicked() {
    // Stopping the source after reading it keeps one tap's sound from being counted for the next.
    // Without a sound manager or a source the answer is false.
    auto* sounds = platform::FindObjectOfType<SoundManagerForSplash>();
    if (!sounds || !sounds->sfxSource) return false;
    const bool heard = sounds->sfxSource->IsPlaying();
    sounds->sfxSource->Stop();
    return heard;
  }
  // Exactly one entry is wanted, so a block that is missing and a block that was listed twice both
  // fail.
  bool MarkedForUpload(int block) const {
    const auto& list = Global::listOfKeysToBePushedtoCloud;
    return std::count(list.begin(), list.end(), block) == 1;
  }
  // What both choices have in common: the game moves on, the popup is gone, and the upload list
  // holds -1 plus each city index from 0. A test must set isResetDone to true beforehand, or the
  // check that it was cleared proves nothing.
  void ExpectChoiceSettled(const char* option) {
    EXPECT_TRUE(movedOn);
    EXPECT_TRUE(Global::isDataFetchedFromCloud);
    EXPECT_FALSE(GooglePlayServices::isResetDone.Get());
    EXPECT_EQ(save::SyncPopup::conflictDataOptionChosen, option);
    EXPECT_TRUE(MarkedForUpload(-1));
    for (int city = 0; city < Global::totalNumberOfCities; ++city) EXPECT_TRUE(MarkedForUpload(city)) << city;
    EXPECT_FALSE(platform::FindObjectOfType<save::SyncPopup>(true));
  }

  playtest::Driver driver;
  // Filled by Receive and owned by the scene. Once a choice is settled the popup can no longer be
  // found, so don't read through this pointer after ExpectChoiceSettled.
  save::SyncPopup* popup = nullptr;
  bool movedOn = false;
};

// The first half checks the plain calculation, the second what the popup draws from it. The side
// with more gets 1, the other 0.5, equal amounts 0.5 each, and nothing gets 0. Level 1 without
// experience counts as nothing, which is why the last case expects 0 for experience on both sides.
TEST_F(SyncPopupTest, TheBarsShowWhichSideHasMoreAndEmptyForNothing) {
  struct Case {
    save::PlayerStanding device, server;
    save::SyncBars bars;
  };
  const Case cases[] = {
      // Equal experience: both half; the richer wallet full.
      {{.level = 4, .experience = 20, .coins = 500, .gems = 30},
       {.level = 4, .experience = 20, .coins = 800, .gems = 20},
       {.deviceXp = 0.5f,
        .deviceCoins = 0.5f,
        .deviceGems = 1,
        .serverXp = 0.5f,
        .serverCoins = 1,
        .serverGems = 0.5f}},
      // Equal wallets are half each.
      {{.level = 5, .coins = 7, .gems = 7},
       {.level = 4, .coins = 7, .gems = 7},
       {.deviceXp = 1,
        .deviceCoins = 0.5f,
        .deviceGems = 0.5f,
        .serverXp = 0.5f,
        .serverCoins = 0.5f,
        .serverGems = 0.5f}},
      // A new device: three empty bars, whatever the server holds.
      {{.level = 1},
       {.level = 1, .coins = 10, .gems = 5},
       {.deviceXp = 0, .deviceCoins = 0, .deviceGems = 0, .serverXp = 0, .serverCoins = 1, .serverGems = 1}},
  };
  for (const Case& c : cases) {
    const save::SyncBars bars = save::BarsFor(c.device, c.server);
    EXPECT_EQ(std::vector(
                  {bars.deviceXp, bars.deviceCoins, bars.deviceGems, bars.serverXp, bars.serverCoins, bars.serverGems}),
              std::vector({c.bars.deviceXp, c.bars.deviceCoins, c.bars.deviceGems, c.bars.serverXp, c.bars.serverCoins,
                           c.bars.serverGems}));
  }
  // The popup draws them, grey until a side is chosen, then that side green.
  Receive(800, 20, 500, 30);
  // Bar 1 is coins and bar 2 is gems: 500 against 800 coins gives the device half a bar, 30
  // against 20 gems a full one.
  EXPECT_FLOAT_EQ(popup->devicePanel.bars[1]->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(popup->serverPanel.bars[1]->fillAmount, 1.0f);
  EXPECT_FLOAT_EQ(popup->devicePanel.bars[2]->fillAmount, 1.0f);
  EXPECT_EQ(popup->serverPanel.bars[0]->color, save::SyncPopup::kGreyBar);
  Tap(std::string(kPopup) + "CloudData/Content/Choose");
  EXPECT_EQ(popup->serverPanel.bars[0]->color, save::SyncPopup::kGreenBar);
  EXPECT_EQ(popup->serverPanel.images[0]->color, save::SyncPopup::kBlueImage);
  EXPECT_EQ(popup->devicePanel.bars[0]->color, save::SyncPopup::kGreyBar);
}

TEST_F(SyncPopupTest, KeepingTheDeviceCopyAsksFirstThenSavesItAndMarksEveryBlock) {
  // Both flags start opposite to what is expected at the end, so the final checks can pass only if
  // the choice changed them.
  GooglePlayServices::isResetDone.Set(true);
  Global::IsAllDataPushedToPB.Set(true);
  // Two stars go into the store before the popup opens; the value in memory is zeroed afterwards,
  // so a final 2 can come only from the store.
  Global::starsAchievedPerLevel[4] = 2;
  Global::SaveStarsAchievedPerLevel();
  Receive(800, 20, 500, 20);
  // Stars in memory that the store does not hold are read again from it.
  Global::starsAchievedPerLevel[4] = 0;
  // Drops any sound left from opening the popup, so the next check hears the Choose button alone.
  Clicked();
  Tap(std::string(kPopup) + "DeviceData/Content/Choose");
  EXPECT_TRUE(Clicked());
  Tap(std::string(kPopup) + "ConfirmOn");
  EXPECT_TRUE(Clicked());
  // The server's copy has more coins: the player is asked once more.
  ASSERT_TRUE(popup->confirmation->ActiveSelf());
  EXPECT_EQ(popup->confirmationText->text, Localization::Get("areYouSurePopupCoinGreaterText"));
  // No closes just the confirmation. The device side stays chosen, so ConfirmOn can be tapped
  // again without another Choose.
  Tap("CloudConfirmationPopUp/Window/Content/No");
  EXPECT_TRUE(Clicked());
  EXPECT_FALSE(popup->confirmation->ActiveSelf());
  EXPECT_FALSE(movedOn);
  Tap(std::string(kPopup) + "ConfirmOn");
  Tap("CloudConfirmationPopUp/Window/Content/Yes");
  EXPECT_TRUE(Clicked());
  ExpectChoiceSettled("LocalSave");
  // The device keeps its own 500 coins, and the all-pushed flag falls because this state has yet
  // to be sent up.
  EXPECT_EQ(GameManager::TC(), 500);
  EXPECT_FALSE(Global::IsAllDataPushedToPB.Get());
  EXPECT_EQ(Global::starsAchievedPerLevel[4], 2);
}

// The server has more coins and equal gems, so no second question comes: ConfirmOn settles the
// choice directly, without a tap on Yes.
TEST_F(SyncPopupTest, TakingTheRicherServerCopyAppliesItAtOnce) {
  GooglePlayServices::isResetDone.Set(true);
  Global::IsAllDataPushedToPB.Set(true);
  Receive(800, 20, 500, 20);
  Tap(std::string(kPopup) + "CloudData/Content/Choose");
  Tap(std::string(kPopup) + "ConfirmOn");
  ExpectChoiceSettled("CloudSave");
  EXPECT_EQ(GameManager::TC(), 800);
  // Unlike after keeping the device copy, the all-pushed flag stays set, although the same blocks
  // are marked for upload.
  EXPECT_TRUE(Global::IsAllDataPushedToPB.Get());
}

}  // namespace
}  // namespace kalvette::testing
