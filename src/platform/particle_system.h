#pragma once
// Particle effects: sparks, steam, coins bursting, confetti. A system emits at
// a rate and in bursts over its duration (looping, or once), each particle
// starting with a speed, size and colour drawn from ranges, falling with
// gravity and changing colour and size over its life. It says whether it is
// playing and whether it is alive (has particles or will make more), and a
// one-shot finishes on time on its own. It advances after the late updates in
// scaled time, or unscaled; Simulate lets a screen advance it by real time
// while the game time stands still (and leaves it paused, so it is not also
// advanced by the frame). Drawn with a sprite, by default a soft disc.

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/drawable.h"
#include "platform/sprite.h"
#include "platform/tween_per_world.h"

namespace platform {

// A value drawn evenly between min and max for each particle.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange(float value = 0) : min(value), max(value) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ColorRange {
  Color min = Color::White(), max = Color::White();
  constexpr ColorRange(Color value = Color::White()) : min(value), max(value) {}
  constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;  // seconds into each round of the duration
  int minCount = 1;
  int maxCount = 1;
};

// Keys over a particle's life (0 at birth, 1 at death), blended linearly.
template <typename T>
using OverLife = std::vector<std::pair<float, T>>;

class ParticleSystem : public Drawable {
 public:
  // --- the run ---
  float duration = 5;  // seconds of one round of emission
  bool looping = true;
  bool playOnAwake = true;  // plays from the start whenever it is enabled
  bool unscaledTime = false;
  bool worldSpace = false;  // particles stay where they were born when the node moves
  int maxParticles = 1000;

  // --- each particle at birth ---
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};  // world units across
  ColorRange startColor;
  glm::vec3 gravity{0};  // world units per second per second

  // --- emission: a cone in the node's xy plane ---
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  glm::vec2 direction{0, 1};
  float spread = 25;  // degrees either side of direction; 180 for every way
  float radius = 0;   // particles start anywhere within this distance of the node

  // --- over life (empty: unchanged) ---
  OverLife<Color> colorOverLifetime;  // multiplies the start colour
  OverLife<float> sizeOverLifetime;   // multiplies the start size

  // --- drawing ---
  std::shared_ptr<Sprite> sprite;  // none: a soft disc
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  // Starts from the beginning, or resumes when paused; particles already out stay.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Ends emission; what is out fades on its own unless cleared.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Advances by seconds now (from the beginning when restart, or when it never
  // started), then leaves the system paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = false);

  bool IsPlaying() const;   // advancing with the frame, emitting or showing particles
  bool IsPaused() const;    // held, as Pause and Simulate leave it
  bool IsEmitting() const;  // still making particles
  bool IsAlive() const;     // has particles or will make more
  int ParticleCount() const { return static_cast<int>(run_.value.particles.size()); }
  float ElapsedTime() const { return static_cast<float>(run_.value.time); }  // into the current round

  // The frame advances playing systems by this; exposed for Simulate and tests.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawContext& ctx) override;

  struct Particle {
    glm::vec3 position;  // local to the node, or world with worldSpace
    glm::vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };
  const std::vector<Particle>& Particles() const { return run_.value.particles; }

 private:
  enum class Mode { kStopped, kPlaying, kPaused };
  struct Run {
    std::vector<Particle> particles;
    std::vector<bool> burstDone;  // in this round
    double time = 0;              // into the current round
    double carry = 0;             // part of a particle owed by the rate
    Mode mode = Mode::kStopped;
    bool emitting = false;
    bool started = false;  // emission began since the last restart
  };

  template <typename F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void Restart();
  void Tick(float seconds);
  void EmitDue(double from, double to);
  void Emit(int count);
  void Move(float seconds);

  Fresh<Run> run_;
};

}  // namespace platform
