// A real window with one box that can be dragged, driven from outside by the
// window test. It reports on standard output, one line each:
//   READY <w> <h>   once the first frame is shown (drawn size in pixels)
//   SCREEN <w> <h>  whenever the drawn size changes
//   DOWN, UP        when the box is pressed and released
//   QUIT <x> <y>    from the quit hook, with the box's world position
// With --screenshot PATH it saves the last frame there after the loop ends.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace {

using namespace platform;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Keeps the box under the finger, at the point where it was grabbed.
class Draggable : public Component {
 public:
  void OnMouseDown() override {
    grab_ = node().Position() - FingerInWorld();
    Say("DOWN");
  }
  void OnMouseDrag() override { node().SetPosition(FingerInWorld() + grab_); }
  void OnMouseUp() override { Say("UP"); }
  void OnApplicationQuit() override {
    glm::vec3 p = node().Position();
    Say(fmt::format("QUIT {:.4f} {:.4f}", p.x, p.y));
  }

 private:
  glm::vec3 FingerInWorld() const {
    return Camera::Main()->ScreenToWorldPoint(Input::PointerPosition(), node().Position().z);
  }
  glm::vec3 grab_{0};
};

// Reports the drawn size whenever it changes.
class ScreenWatcher : public Component {
 public:
  void Update() override {
    glm::ivec2 size = Engine::ScreenSize();
    if (size == last_) return;
    last_ = size;
    Say(fmt::format("SCREEN {} {}", size.x, size.y));
  }

 private:
  glm::ivec2 last_{0};
};

std::shared_ptr<Sprite> SolidSquare() {
  std::vector<std::uint8_t> pixels(16 * 16 * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 0xff;  // an orange nothing else on screen has
    pixels[i + 1] = 0x88;
    pixels[i + 2] = 0x00;
    pixels[i + 3] = 0xff;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Box";
  sprite->texture = Texture::FromPixels(16, 16, pixels, "Box");
  sprite->textureSize = sprite->trimSize = sprite->size = {16, 16};
  return sprite;
}

void BuildScene(Scene& scene, const std::shared_ptr<Sprite>& square) {
  Node& camera = scene.CreateNode("Camera");
  camera.SetLocalPosition({0, 0, -30});
  camera.AddComponent<Camera>();
  camera.AddComponent<ScreenWatcher>();

  Node& box = scene.CreateNode("Box");
  box.SetLocalPosition({0, 0, -5});
  auto& sprite = box.AddComponent<SpriteRenderer>();
  sprite.sprite = square;
  sprite.drawSize = {2, 2};
  sprite.opaque = true;
  box.AddComponent<BoxCollider>().size = {2, 2};
  box.AddComponent<Draggable>();
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
  }
  std::string error;
  EngineOptions options{.width = 800, .height = 450, .vsync = false, .title = "Kalvette window probe"};
  if (!Engine::Start(options, &error)) {
    std::fprintf(stderr, "window probe: %s\n", error.c_str());
    return 2;
  }
  auto square = SolidSquare();
  SceneManager::Register("Probe", [&](Scene& scene) { BuildScene(scene, square); });
  SceneManager::Load("Probe");
  SceneManager::ProcessPendingLoads();

  bool shown = false;
  Engine::RunWindowed([&] {
    if (shown) return;
    shown = true;
    glm::ivec2 size = Engine::ScreenSize();
    Say(fmt::format("READY {} {}", size.x, size.y));
  });

  int status = 0;
  if (!screenshot.empty() && !Engine::Screenshot(screenshot, &error)) {
    std::fprintf(stderr, "window probe: %s\n", error.c_str());
    status = 3;
  }
  // Textures go before the renderer that holds their device objects.
  square.reset();
  World::Reset();
  Engine::Shutdown();
  return status;
}
