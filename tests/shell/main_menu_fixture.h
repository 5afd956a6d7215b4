#pragma once
// Title screen tests: a fresh device (empty preferences, the anonymous
// account) and the menu scene with the title screen built into it, entered as
// the screen machine enters it.

#include <memory>

#include "app/shell_links.h"
#include "kitchen/street_list_scope.h"
#include "platform/camera.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "shell/menu_system.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"
#include "title/main_menu_view.h"
#include "widgets_fixture.h"

class MainMenuTest : public WidgetTest {
 protected:
  // The game's streets answer for themselves: which levels open which, how many each plays.
  kalvette::testing::StreetListScope streets;
  void SetUp() override {
    platform::Services::SetDataFolder(folder.Path());
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder / "prefs.db"));
    kalvette::VX_Data::UseAnonymousAccount();
    kalvette::LinkShellToFeatures();  // as the game does before its first scene
    UiTest::SetUp();  // NOLINT(bugprone-parent-virtual-call): the title builds its own scene, not the kit's empty one
    kalvette::MainMenuState::dontUpdateHUD = false;
    LoadScene("MainMenu", [](platform::Scene& s) {
      platform::Node& cam = s.CreateNode("Main Camera");
      cam.SetLocalPosition({0, 0, -30});
      cam.AddComponent<platform::Camera>();
      platform::Node& object = s.CreateNode("MenuSystem");
      kalvette::MainMenuState& screen = kalvette::BuildTitleInto(s, object);
      object.AddComponent<kalvette::MenuSystem>().states.emplace_back(&screen);
    });
    title = kalvette::MainMenuState::instance();
    ASSERT_NE(title, nullptr);
    Frames(30);  // the screen machine enters the title, and past the scene's start routine
  }
  void TearDown() override {
    UiTest::TearDown();
    kalvette::MainMenuState::dontUpdateHUD = false;
    platform::Services::Reset();
  }
  // Runs the level-up popup routine to its end, as a caller starts it.
  void ShowLevelUp() {
    title->StartRoutine(title->ShowPlayerLevelUp());
    Frames(30);
  }

  platform::testing::TempFolder folder;
  kalvette::MainMenuState* title = nullptr;
};
