// A device that holds its own save logs in while the server holds more
// progress from another device: the player chooses, on the start-up road,
// which progress goes on; what each answer keeps on the device and leaves on
// the server.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "level/player_experience.h"
#include "platform/temp_folder.h"
#include "platform/ui_label.h"
#include "playtest/monkey.h"
#include "sandbox/account_store.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "shell/localization.h"
#include "startup/google_play_services.h"
#include "startup/road_fixture.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

namespace fs = std::filesystem;
constexpr const char* kPopup = "ResetSyncPopUp/Window/Content/";

class ServerAhead : public Road {
 protected:
  // Waits in frames and real time until no upload is on its way.
  void SettleUploads() {
    driver.Frames(2);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (CloudDataManager::Instance()->UploadInFlight() && std::chrono::steady_clock::now() < until) {
      driver.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(CloudDataManager::Instance()->UploadInFlight());
  }
  // The experience of the server's copy of this account.
  std::optional<int> ServerExperience(const fs::path& profile) {
    auto accounts = sandbox::AccountStore::Open(profile / "sandbox" / "accounts.db");
    if (!accounts) return std::nullopt;
    auto found = (*accounts)->Get(VX_Data::UserID());
    if (!found || !*found) return std::nullopt;
    std::optional<save::SaveDocument> copy = save::SaveDocument::Read(**found);
    return copy ? std::optional<int>(copy->Player().experience) : std::nullopt;
  }
  // The experience of the device's own save file.
  static std::optional<int> FileExperience() {
    CloudDataManager::FlushLocalCopy();
    std::optional<save::SaveDocument> copy = save::SaveDocument::Read(save::ReadSaveFile(save::LocalSavePath()));
    return copy ? std::optional<int>(copy->Player().experience) : std::nullopt;
  }

  // Two devices on one account: this one uploads its first copy, the other
  // (a copy of it) plays on and uploads more. Returns this device's and the
  // other's experience.
  std::pair<int, int> TwoDevices() {
    Start({.profile = device});
    AcceptAndSignIn();
    Tap("GuestLogin");
    EXPECT_TRUE(OnCityMap());
    SettleUploads();
    const int own = PlayerExperience::PX();
    driver.Stop();
    fs::copy(device, other, fs::copy_options::recursive);

    Start({.profile = other});
    Tap("GuestLogin");
    EXPECT_TRUE(OnCityMap());
    PlayerExperience::SetPX(PlayerExperience::PX() + 9);
    const int further = PlayerExperience::PX();
    GooglePlayServices::isLoadCalled = true;
    CloudDataManager::Instance()->SaveAllDataToCloud();
    SettleUploads();
    driver.Stop();
    // The server now holds the other device's copy.
    fs::remove_all(device / "sandbox");
    fs::copy(other / "sandbox", device / "sandbox", fs::copy_options::recursive);
    return {own, further};
  }

  platform::testing::TempFolder scratch;
  fs::path device = scratch.Path() / "ahead-device";
  fs::path other = scratch.Path() / "ahead-other";
};

TEST_F(ServerAhead, ThePlayerChoosesWhichProgressGoesOn) {
  const auto [own, further] = TwoDevices();
  ASSERT_GT(further, own);
  const fs::path before = scratch.Path() / "ahead-before";
  fs::copy(device, before, fs::copy_options::recursive);

  for (const bool takeServer : {true, false}) {
    SCOPED_TRACE(takeServer ? "the server's progress" : "this device's progress");
    fs::remove_all(device);
    fs::copy(before, device, fs::copy_options::recursive);
    Start({.profile = device});
    Tap("GuestLogin");
    ASSERT_TRUE(Until(std::string(kPopup) + "ConfirmOff", 20));
    const auto* hint = driver.Find(std::string(kPopup) + "Hint/Text");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetComponent<platform::UiLabel>()->text, Localization::Get("syncServerAhead"));
    EXPECT_EQ(PlayerExperience::PX(), own) << "nothing is taken before the player chooses";
    Tap(std::string(kPopup) + (takeServer ? "CloudData" : "DeviceData") + "/Content/Choose");
    Tap(std::string(kPopup) + "ConfirmOn");
    // Keeping the copy with less asks once more.
    if (!takeServer) Tap("CloudConfirmationPopUp/Window/Content/Yes");
    ASSERT_TRUE(OnCityMap());
    SettleUploads();
    const int kept = takeServer ? further : own;
    EXPECT_EQ(PlayerExperience::PX(), kept);
    EXPECT_EQ(FileExperience(), kept);
    EXPECT_EQ(ServerExperience(device), kept) << "the server ends with the chosen progress";
    EXPECT_FALSE(CloudDataManager::serverCopyKept);
    driver.Stop();
  }

  // The tools that play from a start (the monkey, the events run, the crash run) go the road by touches
  // too, and keep this device's progress, which is what they check.
  fs::remove_all(device);
  fs::copy(before, device, fs::copy_options::recursive);
  Start({.profile = device});
  std::string error;
  ASSERT_TRUE(playtest::StartReturningOnMap(driver, &error)) << error << "\n" << driver.Tree();
  EXPECT_EQ(PlayerExperience::PX(), own);
}

}  // namespace
}  // namespace kalvette::testing
