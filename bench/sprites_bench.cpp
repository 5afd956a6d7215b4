#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "bench.h"
#include "disc_sprite.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace bench {
namespace {

using platform::Time;

// Drifts and spins its disc, bouncing off the edges of the screen.
class Drifter : public platform::Component {
 public:
  glm::vec2 velocity{0};  // world units a second
  float spin = 0;         // degrees a second
  glm::vec2 bounds{1};    // half extents the centre stays within

  void Update() override {
    platform::Node& n = node();
    glm::vec3 p = n.LocalPosition();
    p.x += velocity.x * Time::deltaTime();
    p.y += velocity.y * Time::deltaTime();
    Bounce(p.x, velocity.x, bounds.x);
    Bounce(p.y, velocity.y, bounds.y);
    n.SetLocalPosition(p);
    n.SetLocalEulerZ(n.LocalEulerZ() + spin * Time::deltaTime());
  }

 private:
  static void Bounce(float& position, float& speed, float limit) {
    if ((position > limit && speed > 0) || (position < -limit && speed < 0)) speed = -speed;
  }
};

void BuildDiscs(platform::Scene& scene, const SpritesOptions& options, const std::shared_ptr<platform::Sprite>& disc) {
  platform::Node& cameraNode = scene.CreateNode("Camera");
  cameraNode.SetLocalPosition({0, 0, -30});
  cameraNode.AddComponent<platform::Camera>();

  float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
  glm::vec2 half{platform::kWorldHalfHeight * aspect, platform::kWorldHalfHeight};
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::uniform_real_distribution<float> shade(0.55f, 1);
  glm::vec2 size = glm::vec2(64) / platform::kReferencePixelsPerUnit;
  for (int i = 0; i < options.count; ++i) {
    platform::Node& n = scene.CreateNode("Disc" + std::to_string(i));
    // Spread over depth so the sort has work, as a kitchen's layers do.
    n.SetLocalPosition({unit(random) * half.x, unit(random) * half.y, -5 + 5.f * i / options.count});
    auto& sprite = n.AddComponent<platform::SpriteRenderer>();
    sprite.sprite = disc;
    sprite.drawSize = size;
    sprite.color = {shade(random), shade(random), shade(random), 1};
    auto& drift = n.AddComponent<Drifter>();
    drift.velocity = glm::vec2(unit(random), unit(random)) * 3.f;
    drift.spin = unit(random) * 180;
    drift.bounds = half;
  }
}

// Counts frames: FIRST at the first, then a warm-up, then the measured span.
class FrameMeter {
 public:
  explicit FrameMeter(const SpritesOptions& options) : options_(options) {}

  void OnFrame() {
    double now = SecondsSinceStart();
    if (firstAt_ < 0) {
      firstAt_ = now;
      std::printf("FIRST\n");
      std::fflush(stdout);
      return;
    }
    if (measureFrom_ < 0) {
      if (now - firstAt_ >= options_.warmupSeconds) measureFrom_ = now;
      return;
    }
    ++frames_;
    if (now - measureFrom_ >= options_.measureSeconds) {
      measuredFor_ = now - measureFrom_;
      platform::Engine::RequestQuit();
    }
  }

  double FirstAt() const { return firstAt_; }
  int Frames() const { return frames_; }
  double MeasuredFor() const { return measuredFor_; }
  double Fps() const { return measuredFor_ > 0 ? frames_ / measuredFor_ : 0; }

 private:
  const SpritesOptions& options_;
  double firstAt_ = -1;
  double measureFrom_ = -1;
  double measuredFor_ = 0;
  int frames_ = 0;
};

}  // namespace

int RunSprites(const SpritesOptions& options) {
  platform::EngineOptions engine{.width = options.width,
                                 .height = options.height,
                                 .vsync = false,
                                 .drawEveryLoop = true,
                                 .title = "Kalvette bench: sprites"};
  std::string error;
  if (!platform::Engine::Start(engine, &error)) {
    std::fprintf(stderr, "bench sprites: %s\n", error.c_str());
    return 1;
  }
  double windowAt = SecondsSinceStart();
  auto disc = LoadDisc(options.bundle);
  if (!disc) {
    std::fprintf(stderr, "bench sprites: cannot make the disc sprite\n");
    platform::Engine::Shutdown();
    return 1;
  }
  platform::SceneManager::Register("BenchSprites", [&](platform::Scene& scene) { BuildDiscs(scene, options, disc); });
  platform::SceneManager::Load("BenchSprites");
  platform::SceneManager::ProcessPendingLoads();
  double sceneAt = SecondsSinceStart();
  if (!options.screenshot.empty() && !platform::Engine::Screenshot(options.screenshot, &error)) {
    std::fprintf(stderr, "bench sprites: %s\n", error.c_str());
  }

  FrameMeter meter(options);
  platform::Engine::RunWindowed([&] { meter.OnFrame(); });
  bool complete = meter.MeasuredFor() > 0;
  if (complete) std::printf("FPS %.0f\n", meter.Fps());
  std::fprintf(stderr, "renderer %s, %d draw calls a frame; window at %.3f s, scene at %.3f s, first frame at %.3f s\n",
               platform::Engine::Device()->Describe().c_str(), platform::Engine::Device()->DrawCallsLastFrame(),
               windowAt, sceneAt, meter.FirstAt());
  std::fprintf(stderr, "%d frames in %.2f s = %.1f fps\n", meter.Frames(), meter.MeasuredFor(), meter.Fps());
  // Textures go before the renderer that holds their device objects.
  disc.reset();
  platform::World::Reset();
  platform::Engine::Shutdown();
  return complete ? 0 : 1;
}

}  // namespace bench
