#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "bench.h"
#include "disc_sprite.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/frame_builder.h"
#include "platform/graphics.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/turned_frames.h"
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

void BuildDiscs(platform::Scene& scene, const SpritesOptions& options, const std::shared_ptr<platform::Sprite>& disc,
                const std::shared_ptr<const platform::TurnedFrames>& turned) {
  platform::Node& cameraNode = scene.CreateNode("Camera");
  cameraNode.SetLocalPosition({0, 0, -30});
  cameraNode.AddComponent<platform::Camera>();

  float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
  glm::vec2 half{platform::kWorldHalfHeight * aspect, platform::kWorldHalfHeight};
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::uniform_real_distribution<float> shade(0.55f, 1);
  // Their own sequence, so the discs keep their places and colours: each starts
  // turned, so the scene as built (--screenshot) is drawn as it is in play.
  std::mt19937 turns(20270104);
  std::uniform_real_distribution<float> angle(0, 360);
  glm::vec2 size = glm::vec2(static_cast<float>(options.pixels)) / platform::kReferencePixelsPerUnit;
  for (int i = 0; i < options.count; ++i) {
    platform::Node& n = scene.CreateNode("Disc" + std::to_string(i));
    // Spread over depth so the sort has work, as a kitchen's layers do.
    n.SetLocalPosition({unit(random) * half.x, unit(random) * half.y, -5 + 5.f * i / options.count});
    auto& sprite = n.AddComponent<platform::SpriteRenderer>();
    sprite.sprite = disc;
    sprite.turnedAhead = turned;
    sprite.drawSize = size;
    sprite.color = {shade(random), shade(random), shade(random), 1};
    sprite.opaque = options.unblended;
    auto& drift = n.AddComponent<Drifter>();
    drift.velocity = glm::vec2(unit(random), unit(random)) * 3.f;
    drift.spin = unit(random) * 180;
    if (options.upright) {
      drift.spin = 0;  // set after the same draws of the sequence: the same places and colours
    } else {
      n.SetLocalEulerZ(angle(turns));
    }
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

// How the ceiling draws the scene's quads.
enum class Fill { kUnblended, kBlended, kTextured };

// The rasteriser's own ceiling for the scene: its quads as they stand, in one
// call, drawn and shown as fast as the driver takes them, with none of the
// engine's work around them: in solid colour unblended and blended, and (on
// standard error, to tell the texture's share from the engine's) with the
// disc's picture as the scene draws it. Frames a second.
double CeilingFps(const SpritesOptions& options, Fill fill) {
  platform::DrawList list;
  glm::ivec2 size = platform::Engine::ScreenSize();
  platform::Color clear = platform::BuildFrame(list, glm::vec2(size));
  for (platform::DrawCommand& command : list.Commands()) {
    if (fill != Fill::kTextured) command.texture = nullptr;
    command.opaque = fill == Fill::kUnblended;
  }
  list.Sort();  // the disc's runs become one
  platform::GraphicsDevice& device = *platform::Engine::Device();
  auto drawFor = [&](double seconds) {
    int frames = 0;
    double from = SecondsSinceStart();
    double span = 0;
    while ((span = SecondsSinceStart() - from) < seconds) {
      device.Draw(list, clear);
      device.Present();
      ++frames;
    }
    return span > 0 ? frames / span : 0;
  };
  drawFor(options.warmupSeconds);
  double fps = drawFor(options.measureSeconds);
  static constexpr const char* kNames[] = {"unblended", "blended", "textured and blended"};
  std::fprintf(stderr, "ceiling %s: %d draw calls a frame, %.1f fps\n", kNames[static_cast<int>(fill)],
               device.DrawCallsLastFrame(), fps);
  return fps;
}

void PrintCeilings(const SpritesOptions& options, double sceneFps) {
  double unblended = CeilingFps(options, Fill::kUnblended);
  double blended = CeilingFps(options, Fill::kBlended);
  double textured = CeilingFps(options, Fill::kTextured);
  std::printf("CEILING %.0f\nBLENDED %.0f\n", unblended, blended);
  if (unblended > 0 && blended > 0 && textured > 0) {
    std::fprintf(stderr, "the scene at %.2f of the unblended ceiling, %.2f of the blended, %.2f of the textured\n",
                 sceneFps / unblended, sceneFps / blended, sceneFps / textured);
  }
}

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
  std::shared_ptr<const platform::TurnedFrames> turned;
  if (options.turnedAhead > 0) {
    double from = SecondsSinceStart();
    turned = platform::TurnedFrames::Make(*disc, options.turnedAhead);
    if (!turned) {
      std::fprintf(stderr, "bench sprites: cannot turn the disc ahead\n");
      platform::Engine::Shutdown();
      return 1;
    }
    std::fprintf(stderr,
                 "the disc turned ahead at %d steps in %.1f ms: frames of %.1f reference pixels, a %dx%d page\n",
                 turned->Steps(), (SecondsSinceStart() - from) * 1000, turned->Side(), turned->Page()->Width(),
                 turned->Page()->Height());
  }
  platform::SceneManager::Register("BenchSprites",
                                   [&](platform::Scene& scene) { BuildDiscs(scene, options, disc, turned); });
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
  if (complete && options.ceiling) PrintCeilings(options, meter.Fps());
  std::fprintf(stderr, "renderer %s, %d draw calls a frame; window at %.3f s, scene at %.3f s, first frame at %.3f s\n",
               platform::Engine::Device()->Describe().c_str(), platform::Engine::Device()->DrawCallsLastFrame(),
               windowAt, sceneAt, meter.FirstAt());
  std::fprintf(stderr, "%d frames in %.2f s = %.1f fps\n", meter.Frames(), meter.MeasuredFor(), meter.Fps());
  // Textures go before the renderer that holds their device objects.
  disc.reset();
  turned.reset();
  platform::World::Reset();
  platform::Engine::Shutdown();
  return complete ? 0 : 1;
}

}  // namespace bench
