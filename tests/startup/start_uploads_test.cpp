// How often one start sends the save to the account server: the copy is large,
// and the map saves several times as it opens; the server gets it once.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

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
  // Stored by the game's own stand-in since this start began (each start runs its own).
  static int SavesStored() { return Runtime::LocalSandbox()->GetServer().SavesStored(); }
  // Frames until the stand-in holds `count` copies: its replies come in real time, and a loaded machine
  // runs many frames before one arrives.
  void WaitForStored(int count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (SavesStored() < count && std::chrono::steady_clock::now() < until) driver.Frames(1);
  }

  // Up to the map, then a few seconds of standing there for late uploads.
  // On a day the chef challenge runs, so that the map's first look at it writes the player's own end.
  void StartToTheMap(bool first, int expected) {
    Start({.profile = profile, .now = std::string(kChefChallengeDay)});
    if (first) AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    driver.Wait(4);  // the event checks wait for a clear map
    WaitForStored(expected);
    driver.Wait(4);
  }

  // The third day of an edition: the challenge is open (every 14 days, ten days long) and far from its end.
  static constexpr std::string_view kChefChallengeDay = "2027-01-02T12:00:00";

  platform::testing::TempFolder scratch;
  std::filesystem::path profile = scratch.Path() / "uploads";
};

TEST_F(StartUploads, AStartSendsTheSaveOnceAndAChangeSendsItAgain) {
  // A new account's first copy goes up unarmed; the sign-in's arming then carries the chef challenge's
  // own end date, which the map writes once its popups have had their turn.
  StartToTheMap(/*first=*/true, 2);
  EXPECT_EQ(SavesStored(), 2) << "a new account's first copy and its event date";
  driver.Stop();

  StartToTheMap(/*first=*/false, 1);
  EXPECT_EQ(SavesStored(), 1) << "the copy with this start's session counted";
  GameManager::AddTC(25);
  CloudDataManager::Instance()->SaveAllDataToCloud();
  WaitForStored(2);
  EXPECT_EQ(SavesStored(), 2) << "a change is sent";
  driver.Stop();
}

}  // namespace
}  // namespace kalvette::testing
