// The scenes of the game, by name: the start-up road, the menu scene and one scene per street.

#include <string>

#include "app/menu_system_view.h"
#include "app/runtime.h"
#include "app/shell_links.h"
#include "channel/developer_panels_view.h"
#include "channel/eamil_data.h"
#include "channel/first_pay.h"
#include "channel/month_card_data.h"
#include "channel/sign_in.h"
#include "channel/splash_screen_view.h"
#include "channel/welfare_view.h"
#include "kitchen/street.h"
#include "level/in_game_state_view.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "services/receiver_for_ios.h"
#include "shell/sound_manager_setup.h"
#include "startup/agreement_view.h"
#include "startup/game_bundles.h"
#include "startup/splash_view.h"
#include "title/main_menu_state.h"
#include "tutorial/guide_figure.h"

namespace kalvette {
namespace {

// What every scene with screens has: the camera, the sound, the screen machine.
void BuildShellScene(platform::Scene& scene, ShellSceneKind kind) {
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>().background = platform::Color::Hex(0x9fd8ef);
  AddSoundManager(scene.CreateNode("SoundManager"));
  BuildShellInto(scene, kind);
  BuildTutorialInto(scene);
}

// A welfare claim writes the new wallet into the menu's counters, the ones the city map shows.
void ShowWelfareGrantsOnTheMenuHud(platform::Scene& scene, const WelfarePanels& panels) {
  // Found in the scene itself: the menu's own instance is set only once the scene runs.
  MainMenuState* title = nullptr;
  for (const auto& root : scene.Roots()) {
    if (!title) title = root->GetComponentInChildren<MainMenuState>(true);
  }
  if (!title) return;
  auto show = [title](auto* panel) {
    if (!panel) return;
    panel->mainmenuCons = title->menuHudTotalCoins;
    panel->mainmenuGems = title->menuHudTotalGolds;
  };
  show(panels.firstPay);
  show(panels.monthCard);
  show(panels.signIn);
  show(panels.mailbox);
}

}  // namespace

void RegisterScenes() {
  // The shell calls up into the features through hooks; every scene finds them set,
  // the start-up road's too, which builds no shell of its own.
  LinkShellToFeatures();
  // A scene with only a camera: tools and tests start here to set things up first.
  platform::SceneManager::Register("Boot", [](platform::Scene& s) {
    platform::Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<platform::Camera>();
  });
  // The start-up road, in the order a start walks it; the last hands over to "MainMenu".
  platform::SceneManager::Register("SplashScreen", [](platform::Scene& s) { BuildSplashScreenScene(s); });
  platform::SceneManager::Register("AgreementScene", [](platform::Scene& s) { BuildAgreementScene(s); });
  platform::SceneManager::Register("Splash", [](platform::Scene& s) {
    BuildSplashScene(s);
    // The native side's receiver, made once; it outlives the splash.
    if (!ReceiverForIOS::instance()) s.CreateNode("ReceiverForIOS").AddComponent<ReceiverForIOS>();
  });
  // The menu scene also carries the partner's welfare panels, their icons on the city map,
  // and in a developer build (or with the setting) the test panels.
  platform::SceneManager::Register("MainMenu", [](platform::Scene& s) {
    BuildShellScene(s, ShellSceneKind::kMenu);
    ShowWelfareGrantsOnTheMenuHud(s, BuildWelfareView(s));
    BuildDeveloperPanels(s);
  });
  RegisterStreets();
  // A street's scene: the shell, the kitchen's controller, the level, then the kitchen around them.
  for (int city = 1; city <= 17; ++city) {
    platform::SceneManager::Register("City" + std::to_string(city), [city](platform::Scene& s) {
      BuildShellScene(s, ShellSceneKind::kStreet);
      const Street* street = Street::Of(city - 1);
      platform::Node* kitchen = nullptr;
      if (street) {
        kitchen = &s.CreateNode("KitchenManager");
        street->AddKitchen(*kitchen);
      }
      // A street opened without passing the city map still finds the art the map downloaded.
      if (street && !Game::KitchenArtName(city - 1).empty()) Game::LoadCachedArt(city - 1);
      BuildLevelInto(s);
      if (street) street->BuildKitchen(s, *kitchen);
    });
  }
}

}  // namespace kalvette
