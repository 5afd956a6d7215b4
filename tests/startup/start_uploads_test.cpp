// How often one start sends the save to the account server: the copy is large,
// and the map saves several times as it opens; the server gets it once.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/runtime.h"
#include "level/game_manager.h"
#include "platform/temp_folder.h"
#include "sandbox/sandbox.h"
#include "save/cloud_data_manager.h"
#include "startup/road_fixture.h"

namespace kalvette::testing {
namespace {

class StartUploads : public Road {
 protected:
  // Stored by the game's own stand-in since this run began.
  static int SavesStored() { return Runtime::LocalSandbox()->GetServer().SavesStored(); }
  // Frames until the stand-in holds `count` copies: its replies come in real time, and a loaded machine
  // runs many frames before one arrives.
  void WaitForStored(int count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (SavesStored() < count && std::chrono::steady_clock::now() < until) driver.Frames(1);
  }

  // Up to the map, then a few seconds of standing there for late uploads.
  void StartToTheMap(bool first) {
    Start({.profile = profile});
    if (first) AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    WaitForStored(1);
    driver.Wait(4);
  }

  platform::testing::TempFolder scratch;
  std::filesystem::path profile = scratch.Path() / "uploads";
};

TEST_F(StartUploads, AStartSendsTheSaveOnceAndAChangeSendsItAgain) {
  StartToTheMap(/*first=*/true);
  EXPECT_EQ(SavesStored(), 1) << "a new account's first copy";
  driver.Stop();

  StartToTheMap(/*first=*/false);
  EXPECT_EQ(SavesStored(), 1) << "the copy with this start's session counted";
  GameManager::AddTC(25);
  CloudDataManager::Instance()->SaveAllDataToCloud();
  WaitForStored(2);
  EXPECT_EQ(SavesStored(), 2) << "a change is sent";
  driver.Stop();
}

}  // namespace
}  // namespace kalvette::testing
