// The scenes of the game, by name: the menu scene and one scene per street.

#include <string>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "kitchens/pasta/pasta_street.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "shell/menu_system_view.h"
#include "shell/sound_manager_setup.h"

namespace kalvette {
namespace {

// What every scene with screens has: the camera, the sound, the screen machine.
void BuildShellScene(platform::Scene& scene, ShellSceneKind kind) {
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>().background = platform::Color::Hex(0x9fd8ef);
  AddSoundManager(scene.CreateNode("SoundManager"));
  BuildShellInto(scene, kind);
}

}  // namespace

void RegisterScenes() {
  // A scene with only a camera: tools and tests start here to set things up first.
  platform::SceneManager::Register("Boot", [](platform::Scene& s) {
    platform::Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<platform::Camera>();
  });
  // TODO(startup): the start-up road ("AgreementScene", "Splash") comes first and hands over to "MainMenu".
  platform::SceneManager::Register("MainMenu", [](platform::Scene& s) { BuildShellScene(s, ShellSceneKind::kMenu); });
  // The street list: one line per street that has its kitchen.
  Street::RemoveAll();
  Street::Add(std::make_unique<PastaStreet>());
  // TODO(kitchens): each street's scene builds its kitchen's objects; for now a built street's scene
  // carries only its kitchen's controller.
  for (int city = 1; city <= 17; ++city) {
    platform::SceneManager::Register("City" + std::to_string(city), [city](platform::Scene& s) {
      BuildShellScene(s, ShellSceneKind::kStreet);
      if (const Street* street = Street::Of(city - 1)) street->AddKitchen(s.CreateNode("KitchenManager"));
    });
  }
}

}  // namespace kalvette
