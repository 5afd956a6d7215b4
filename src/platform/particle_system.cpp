/*
 * Runs particle systems: each frame the per-world list advances every enabled, playing system, and
 * the public controls change the same Run state between frames. Advance cuts time into slices, and
 * each Tick moves the particles already out, then emits the bursts and the rate's share that fell
 * due. Mode says whether the frame advances a system, while `emitting` says whether it makes more
 * particles, so a system that ended emission keeps playing until its last particle dies. Random
 * values come from ParticleRandom, so the order of the draws decides how an effect looks.
 */
#include "platform/particle_system.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/node.h"
#include "platform/particle_random.h"
#include "platform/tween_per_world.h"
#include "platform/world.h"

namespace platform {

namespace {

struct ParticleSystems {
  EnrolledList<ParticleSystem> systems;

  void Step() {
    float scaled = static_cast<float>(World::Get().Clock().deltaTime);
    float unscaled = static_cast<float>(FrameClock::kStep);
    systems.ForEach([&](ParticleSystem& p) {
      if (!p.IsPlaying() || !p.IsActiveAndEnabled()) return;
      World::Guard(&p, "particles", [&] { p.Advance(p.unscaledTime ? unscaled : scaled); });
    });
  }
};

ParticleSystems& Systems() { return PerWorld<ParticleSystems>(FramePhase::kLate, 1); }

// Long advances (Simulate after a stall) go in slices so that gravity and emission stay smooth.
constexpr float kSlice = 1.f / 30;

float Pick(const FloatRange& r) { return ParticleRandom().Range(r.min, r.max); }

// One draw serves all channels, so the result lies on the line between the two colours. Equal ends
// take no draw from the stream.
Color Pick(const ColorRange& r) {
  if (r.min == r.max) return r.min;
  return Lerp(r.min, r.max, ParticleRandom().Value01());
}

}  // namespace

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren || !HasNode()) {
    f(*this);
    return;
  }
  // This system is not called separately here; it is reached through the list, as its children
  // are.
  for (ParticleSystem* p : node().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

// Rewinds emission only. Particles already out stay, so callers that want an empty start clear
// them first.
void ParticleSystem::Restart() {
  Run& r = run_.value;
  r.time = 0;
  r.carry = 0;
  r.burstDone.assign(bursts.size(), false);
  r.emitting = true;
  r.started = true;
  r.mode = Mode::kPlaying;
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    Run& r = p.run_.value;
    // Only a pause during emission resumes. A system paused after its emission ended starts a new
    // round, and one already emitting is left alone.
    if (r.mode == Mode::kPaused && r.emitting) {
      r.mode = Mode::kPlaying;
    } else if (!(r.mode == Mode::kPlaying && r.emitting)) {
      p.Restart();
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    if (p.IsAlive()) p.run_.value.mode = Mode::kPaused;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
    Run& r = p.run_.value;
    r.emitting = false;
    if (clear) r.particles.clear();
    // With particles still out the mode stays as it was, so a playing system lets them live on and
    // Advance stops it after the last one.
    if (r.particles.empty()) r.mode = Mode::kStopped;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    Run& r = p.run_.value;
    r.particles.clear();
    // While emitting, the system carries on and fills up again.
    if (!r.emitting) r.mode = Mode::kStopped;
  });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForSelfAndChildren(withChildren, [seconds, restart](ParticleSystem& p) {
    Run& r = p.run_.value;
    if (restart) r.particles.clear();
    if (restart || !r.started) p.Restart();
    p.Advance(seconds);
    // Restart set the mode to playing, so the pause has to come last. A run that ended within
    // these seconds was already stopped by Advance and stays so.
    if (p.IsAlive()) r.mode = Mode::kPaused;
  });
}

bool ParticleSystem::IsPlaying() const { return run_.value.mode == Mode::kPlaying && IsAlive(); }
bool ParticleSystem::IsPaused() const { return run_.value.mode == Mode::kPaused; }
bool ParticleSystem::IsEmitting() const { return run_.value.emitting; }
bool ParticleSystem::IsAlive() const { return run_.value.emitting || !run_.value.particles.empty(); }

void ParticleSystem::Advance(float seconds) {
  // 0.05 seconds run as one slice of 1/30 and one of about 0.0167; zero seconds run none.
  while (seconds > 0) {
    float slice = std::min(seconds, kSlice);
    Tick(slice);
    seconds -= slice;
  }
  Run& r = run_.value;
  if (!IsAlive()) r.mode = Mode::kStopped;
}

void ParticleSystem::Tick(float seconds) {
  // Moving comes before emission, so new particles keep age 0 and their birth place until the next
  // slice.
  Move(seconds);
  Run& r = run_.value;
  if (!r.emitting) return;
  double from = r.time;
  r.time += seconds;
  // A one-shot ends exactly at its duration: at 0.99 of 1 second, a slice of 1/30 emits for the
  // last 0.01 only. A duration of 0 or less ends here even when looping, since the loop below
  // would never finish with it; bursts at time 0 still fire.
  if (duration <= 0 || (!looping && r.time >= duration)) {
    EmitDue(from, std::max(0.0, static_cast<double>(duration)));
    r.emitting = false;
    r.time = std::max(0.f, duration);
    return;
  }
  // A looping system may cross into the next round inside one slice.
  while (r.time >= duration) {
    EmitDue(from, duration);
    r.time -= duration;
    from = 0;
    r.burstDone.assign(bursts.size(), false);
  }
  EmitDue(from, r.time);
}

// Bursts and the rate's share for the stretch [from, to] of the current round.
void ParticleSystem::EmitDue(double from, double to) {
  Run& r = run_.value;
  // The marks are indexed by burst, so their number must match before the loop.
  if (r.burstDone.size() != bursts.size()) r.burstDone.assign(bursts.size(), false);
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    // Checked against `to` alone: the mark, not `from`, keeps a burst from firing twice in a
    // round.
    if (r.burstDone[i] || bursts[i].time > to) continue;
    r.burstDone[i] = true;
    // A maxCount below minCount is lifted to it, so the range is never reversed.
    Emit(ParticleRandom().Range(bursts[i].minCount, std::max(bursts[i].minCount, bursts[i].maxCount) + 1));
  }
  // The fraction is carried over: at 10 per second a slice of 1/30 owes a third of a particle, so
  // about every third slice makes one.
  r.carry += std::max(0.0, to - from) * rateOverTime;
  auto due = static_cast<int>(std::floor(r.carry));
  r.carry -= due;
  Emit(due);
}

void ParticleSystem::Emit(int count) {
  Run& r = run_.value;
  float base = std::atan2(direction.y, direction.x);
  constexpr float kRadians = std::numbers::pi_v<float> / 180;
  // Particles beyond maxParticles are dropped, not owed: EmitDue has already taken them off the
  // carry.
  for (int i = 0; i < count && static_cast<int>(r.particles.size()) < maxParticles; ++i) {
    Particle p;
    // The default direction (0, 1) is 90 degrees, so a spread of 25 gives headings from 65 to 115.
    float angle = base + ParticleRandom().Range(-spread, spread) * kRadians;
    glm::vec3 heading{std::cos(angle), std::sin(angle), 0};
    p.velocity = heading * Pick(startSpeed);
    if (radius > 0) {
      float around = ParticleRandom().Range(0.f, 2 * std::numbers::pi_v<float>);
      float out = radius * std::sqrt(ParticleRandom().Value01());  // even over the disc
      p.position = {std::cos(around) * out, std::sin(around) * out, 0};
    } else {
      p.position = glm::vec3(0);
    }
    // Kept above zero because Draw divides the age by it.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    p.size = Pick(startSize);
    p.color = Pick(startColor);
    // Turned into world space once, at birth, so later moves of the node leave the particle alone.
    // The velocity is rotated but not scaled.
    if (worldSpace && HasNode()) {
      p.position = node().TransformPoint(p.position);
      p.velocity = node().Rotation() * p.velocity;
    }
    r.particles.push_back(p);
  }
}

void ParticleSystem::Move(float seconds) {
  auto& particles = run_.value.particles;
  // Gravity pulls in the world; in local space it is taken as the node's own down.
  for (Particle& p : particles) {
    p.age += seconds;
    // Velocity changes first, so the position already moves with this slice's gravity.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  Systems().systems.Add(*this);
  if (playOnAwake) {
    // Restart keeps old particles, so those left from before the disable are cleared here.
    run_.value.particles.clear();
    Restart();
  }
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Systems().systems.Remove(*this);
}

}  // namespace platform
