// Starts after the device's files were damaged or tampered with: the progress
// comes back from the newest copy that reads, and nothing is lost on the way.

#include <gtest/gtest.h>

#include <filesystem>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "save/cloud_data_manager.h"
#include "startup/road_fixture.h"

namespace kalvette::testing {
namespace {

namespace fs = std::filesystem;

class DamagedStart : public Road {
 protected:
  void SetUp() override {
    profile = scratch / "damaged-start";
    fs::remove_all(profile);
  }
  void TearDown() override {
    Road::TearDown();
    fs::remove_all(profile);
  }

  // A first start to the map with coins of its own, saved and closed; offline, so only the device holds them.
  int PlayAndQuit() {
    Start({.profile = profile, .offline = true});
    AcceptAndSignIn();
    EXPECT_TRUE(OnCityMap());
    GameManager::SetTC(GameManager::TC() + 4321);
    PlayerExperience::SetPX(PlayerExperience::PX() + 7);
    const int coins = GameManager::TC();
    CloudDataManager::Instance()->SaveAllDataToCloud();
    driver.Frames(2);
    driver.Stop();
    return coins;
  }

  static void CutInHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

  std::vector<fs::path> SetAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(profile))
      if (entry.path().filename().string().starts_with("prefs.db.damaged-")) found.push_back(entry.path());
    return found;
  }

  platform::testing::TempFolder scratch;
  fs::path profile;
};

TEST_F(DamagedStart, ACutStoreStartedOfflineComesBackFromTheLocalCopy) {
  const int coins = PlayAndQuit();
  CutInHalf(profile / "prefs.db");

  Start({.profile = profile, .offline = true});
  AcceptAndSignIn();  // the consent lived in the damaged store too
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(GameManager::TC(), coins);
  driver.Stop();
  EXPECT_EQ(SetAside().size(), 1u);

  // The restore reached the disk: a third start has the coins without the local copy.
  Start({.profile = profile, .offline = true});
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(GameManager::TC(), coins);
}

}  // namespace
}  // namespace kalvette::testing
