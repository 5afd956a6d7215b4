// The scenes of the game, by name.

#include "app/runtime.h"
#include "platform/camera.h"
#include "platform/scene.h"

namespace kalvette {
namespace {

// TODO(startup): the start-up road (channel splash, consent, "Splash") replaces this first scene.
void BuildBoot(platform::Scene& scene) {
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  auto& camera = cam.AddComponent<platform::Camera>();
  camera.background = platform::Color::Hex(0xf6d9a8);
}

}  // namespace

void RegisterScenes() { platform::SceneManager::Register("Boot", BuildBoot); }

}  // namespace kalvette
