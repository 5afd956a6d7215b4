#pragma once
// The upgrade screens of the pasta street, reached in the menu scene as the
// level map's buttons reach them, with the shipped balance document loaded
// and a wallet the test chooses. A run can be stopped and started again on
// the same data folder at a later time, as a player closing the game and
// coming back does.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kitchen/kitchen_levels.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "state/city_arrays.h"
#include "title/main_menu_state.h"
#include "upgrades/upgrade_catalogue.h"

namespace kalvette::testing {

class UpgradeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Global::starsAchievedPerLevel = {};
    ClearCatalogue();
    Boot("2027-01-07T12:00:00");
  }
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    ShellTest::TearDown();
    ClearCatalogue();
    std::error_code ec;
    std::filesystem::remove_all(profile_, ec);
  }

  // Starts the menu scene at `now`, on the data folder of the last run when `again`.
  void Boot(const std::string& now, bool again = false, const std::string& scene = "MainMenu") {
    playtest::DriverOptions options;
    options.firstScene = scene;
    options.now = now;
    options.language = "English";
    options.size = screen_;
    if (!again) {
      std::string folder = (std::filesystem::temp_directory_path() / "kalvette-upgrades-XXXXXX").string();
      ASSERT_NE(mkdtemp(folder.data()), nullptr);
      profile_ = folder;
    }
    options.profile = profile_;
    options.registerMoreScenes = [] { RegisterShellScenes(); };
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    driver.Wait(0.3);
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = 0;
  }
  // Closes the game and opens it again `now`, on the same data.
  void Reopen(const std::string& now, const std::string& scene = "MainMenu") {
    driver.Stop();
    ResetRun();
    Boot(now, true, scene);
  }

  void Wallet(int coins, int gems) {
    GameManager::SetTC(coins);
    GameManager::SetTG(gems);
  }
  void Open(StateID screen) {
    Menu().changeState(screen, true);
    driver.Wait(0.3);
  }
  bool PopupSays(const std::string& key) {
    MainMenuState* title = MainMenuState::instance();
    return title && title->textPopUp && title->textPopUp->ActiveInHierarchy() && title->popupText &&
           title->popupText->text == Localization::Get(key);
  }
  std::string Text(const std::string& node) {
    const platform::Node* n = driver.Find(node);
    if (!n) return "(not shown)";
    const auto* label = n->GetComponent<platform::UiLabel>();
    return label ? label->text : "(no text)";
  }

  std::filesystem::path profile_;
  glm::ivec2 screen_{1280, 720};
};

}  // namespace kalvette::testing
