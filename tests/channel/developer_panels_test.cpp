// The test panels of the channel build: a player's game never shows them;
// the setting (or a developer build) puts them on the city map, where the
// experience button adds a point and sends the player record to the server.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/runtime.h"
#include "channel/developer_panels.h"
#include "level/player_experience.h"
#include "platform/temp_folder.h"
#include "platform/ui_label.h"
#include "sandbox/sandbox.h"
#include "startup/road_fixture.h"

namespace kalvette::testing {
namespace {

class DeveloperPanelsOnTheMap : public Road {
 protected:
  void StartToTheMap(bool first, bool panels) {
    playtest::DriverOptions options{.profile = profile};
    if (panels) options.settings["developerPanels"] = "on";
    Start(options);
    if (first) AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
  }
  static int SavesStored() { return Runtime::LocalSandbox()->GetServer().SavesStored(); }
  bool Shown(const std::string& node) { return driver.Find(node) != nullptr; }

  platform::testing::TempFolder scratch;
  std::filesystem::path profile = scratch.Path() / "developer";
};

TEST_F(DeveloperPanelsOnTheMap, OnlyTheSettingShowsThemAndTheExperienceButtonUploadsTheRecord) {
  StartToTheMap(/*first=*/true, /*panels=*/false);
  EXPECT_EQ(DeveloperPanels::Allowed(), DeveloperPanels::DeveloperBuild());
  EXPECT_EQ(Shown("DeveloperPanelsButton"), DeveloperPanels::DeveloperBuild()) << "a player's game has no test panels";
  driver.Stop();

  StartToTheMap(/*first=*/false, /*panels=*/true);
  ASSERT_TRUE(DeveloperPanels::Allowed());
  Tap("DeveloperPanelsButton");
  ASSERT_TRUE(Until("DeveloperPanels/Window/Content/Click0", 5));
  const platform::Node* mode = driver.Find("DeveloperPanels/Window/Content/Modes/Mode/Text");
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->GetComponent<platform::UiLabel>()->text, "SANDBOX");
  EXPECT_TRUE(Shown("DeveloperPanels/Window/Content/StartDownloading")) << "the download probe has its button";

  // Let the start's own uploads land first: the button's is the one after them.
  driver.Wait(3);
  const int stored = SavesStored();
  const int experience = PlayerExperience::PX();
  Tap("DeveloperPanels/Window/Content/Click0");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (SavesStored() == stored && std::chrono::steady_clock::now() < until) {
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(SavesStored(), stored + 1) << "the record went up";
  EXPECT_EQ(PlayerExperience::PX(), experience + 1);
}

}  // namespace
}  // namespace kalvette::testing
