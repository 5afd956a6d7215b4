// The start-up road played through the player's door: from launch to the
// title screen by touches alone, online and offline, and with a server that
// misbehaves in every way the sandbox can.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/runtime.h"
#include "channel/channel_keys.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/temp_folder.h"
#include "platform/ui_label.h"
#include "playtest/driver.h"
#include "sandbox/sandbox.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_fixture.h"
#include "startup/google_play_services.h"
#include "startup/road_fixture.h"
#include "startup/server_data_handler.h"
#include "startup/splash_curtain.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace {

using kalvette::ServerDataHandler;
using kalvette::testing::Road;

TEST_F(Road, AFreshProfileReachesTheCityMapByTouchesOnlineAndOffline) {
  for (bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    Start({.offline = offline});
    AcceptAndSignIn();
    if (!offline) Tap("GuestLogin");  // offline the splash leaves without a login panel
    ASSERT_TRUE(OnCityMap());
    // The account the plug-in reported is the store's, and the splash kept its values under it.
    EXPECT_EQ(kalvette::VX_Data::UserID(), kalvette::VX_Data::UserOldID() + "a");
    EXPECT_EQ(ServerDataHandler::gameSession(), 1);
    EXPECT_EQ(kalvette::StartupFlags::versionCode.Get(), 21);
    EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
    driver.Stop();
  }
}

// The local server keeps the game's clock: a run set years away from today
// still has its signed requests answered.
TEST_F(Road, WithAFixedClockFarFromTodayTheLoginReachesTheServer) {
  Start({.now = "2031-05-01T12:00:00"});
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  EXPECT_TRUE(kalvette::CloudDataManager::downloadSettled);
}

// A server that does not answer the save download: the spinner turns, after
// a few seconds the splash says it is still connecting and offers the way on
// with this device's progress; the late answer is not used, and nothing is
// sent over the server's copy.
TEST_F(Road, ASlowSaveDownloadSaysSoAndLetsThePlayerGoOn) {
  Start();
  AcceptAndSignIn();
  ASSERT_TRUE(Until("GuestLogin", 20));
  ServerDataHandler::stillConnectingSeconds = 0.5;
  kalvette::Runtime::LocalSandbox()->GetServer().Faults().Set("/api/account/get", {.delayMs = 2'500});
  Tap("GuestLogin");
  driver.Frames(2);
  ASSERT_NE(driver.Find("LoadingAnimation"), nullptr) << "the spinner turns while the save downloads";
  Tap("StillConnectingPopUp/Window/Content/Button");
  ASSERT_TRUE(OnCityMap());
  kalvette::GooglePlayServices::isLoadCalled = true;
  kalvette::CloudDataManager::Instance()->SaveAllDataToCloud();
  // Past the late answer.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < until) driver.Frames(1);
  EXPECT_FALSE(kalvette::CloudDataManager::downloadSettled);
  EXPECT_EQ(kalvette::Runtime::LocalSandbox()->GetServer().SavesStored(), 0);
  ServerDataHandler::stillConnectingSeconds = 4;
}

TEST_F(Road, ASecondStartLogsInWithoutAskingAgainAndCountsTheSession) {
  playtest::DriverOptions options;
  platform::testing::TempFolder scratch;  // of its own: runs side by side must not share it
  std::filesystem::path profile = scratch / "road-second";
  std::filesystem::remove_all(profile);
  options.profile = profile;
  Start(options);
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  driver.Stop();

  Start(options);
  // The agreement was accepted: the channel login starts by itself, and the panel's one button plays on with
  // the same account; it does not offer to sign in as a guest.
  ASSERT_TRUE(Until("GuestLogin/Label", 20));
  const platform::Node* word = driver.Find("GuestLogin/Label");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->GetComponent<platform::UiLabel>()->text, "Play");
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(ServerDataHandler::gameSession(), 2);
  driver.Stop();
  std::filesystem::remove_all(profile);
}

// A returning player whose device earned more since its copy went up: the
// device's own save stands, without asking, and the start-up goes on to the map.
TEST_F(Road, ASecondStartKeepsTheDevicesOwnSaveWithoutAsking) {
  playtest::DriverOptions options;
  platform::testing::TempFolder scratch;
  std::filesystem::path profile = scratch / "road-copy";
  std::filesystem::remove_all(profile);
  options.profile = profile;
  Start(options);
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  // The first save of an account goes up without waiting for anything.
  for (int frame = 0; frame < 600 && !kalvette::CloudDataManager::firstUpSave.Exists(); ++frame) driver.Frames(1);
  ASSERT_TRUE(kalvette::CloudDataManager::firstUpSave.Exists());
  driver.Wait(1);
  // Coins earned after the upload: this device is richer than the server's copy.
  kalvette::GameManager::SetTC(kalvette::GameManager::TC() + 500);
  const int coins = kalvette::GameManager::TC();
  driver.Frames(2);
  driver.Stop();

  Start(options);
  Tap("GuestLogin");
  EXPECT_TRUE(OnCityMap());
  EXPECT_FALSE(driver.Find("ResetSyncPopUp"));
  EXPECT_EQ(kalvette::GameManager::TC(), coins);
  driver.Stop();
  std::filesystem::remove_all(profile);
}

// An empty profile logged in to the same account, through the whole start-up
// road, starts with what the account earned elsewhere.
TEST_F(Road, AnEmptyProfileOnTheSameAccountStartsWithItsCopy) {
  playtest::DriverOptions options;
  platform::testing::TempFolder scratch;
  const std::filesystem::path first = scratch / "road-first";
  const std::filesystem::path second = scratch / "road-empty";
  std::filesystem::remove_all(first);
  std::filesystem::remove_all(second);
  options.profile = first;
  Start(options);
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  // Coins and experience earned, and a save that goes up.
  kalvette::GameManager::SetTC(kalvette::GameManager::TC() + 321);
  kalvette::PlayerExperience::SetPX(kalvette::PlayerExperience::PX() + 9);
  const int coins = kalvette::GameManager::TC();
  const int experience = kalvette::PlayerExperience::PX();
  kalvette::GooglePlayServices::isLoadCalled = true;
  kalvette::CloudDataManager::Instance()->SaveAllDataToCloud();
  driver.Frames(2);
  for (int frame = 0; frame < 600 && kalvette::CloudDataManager::Instance()->UploadInFlight(); ++frame) {
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(kalvette::ChannelKeys::saveMyDataToCloud.Get(), kalvette::ChannelKeys::saveMyDataToLocal.Get());
  driver.Stop();

  // The device's login is the same account's; its store and its files are empty.
  std::filesystem::create_directories(second / "sandbox");
  std::filesystem::copy(first / "sandbox", second / "sandbox", std::filesystem::copy_options::recursive);
  options.profile = second;
  Start(options);
  AcceptAndSignIn();
  Tap("GuestLogin");
  // The server's copy is ahead: it is taken without asking.
  EXPECT_TRUE(OnCityMap());
  EXPECT_EQ(kalvette::GameManager::TC(), coins);
  EXPECT_EQ(kalvette::PlayerExperience::PX(), experience);
  driver.Stop();
  std::filesystem::remove_all(first);
  std::filesystem::remove_all(second);
}

// Every way the server can fail still ends in a running game: the start-up
// goes on with what the device has.
TEST_F(Road, ServerFaultsEndInARunningGame) {
  struct Case {
    const char* name;
    sandbox::Fault fault;
    std::string checkPath;  // the connectivity page; empty keeps the game's
  };
  const Case cases[] = {
      {"slow", {.delayMs = 7000}, ""},
      {"refused", {.drop = true}, ""},
      {"error status", {.status = 503}, ""},
      {"truncated", {.truncateBytes = 3}, ""},
      {"HTML in place of the page", {}, "/yszc/vorb/vorbyhxy.html"},
      {"nonsense path", {}, "/no/such/page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    playtest::DriverOptions options;
    if (!c.checkPath.empty()) options.settings["connectivityPath"] = c.checkPath;
    Start(options);
    kalvette::Runtime::LocalSandbox()->Faults().Set(std::string(sandbox::FaultSwitch::kEveryPath), c.fault);
    AcceptAndSignIn();
    Tap("GuestLogin");
    EXPECT_TRUE(OnCityMap(40));
    driver.Stop();
  }
}

}  // namespace
