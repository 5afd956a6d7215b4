/*
 * Steps particle systems by real time: one component does so every frame from its own clock
 * reading, the other only while the time scale is near zero.
 */
#include "shell/visual_helpers/unscaled_particles.h"

#include "platform/world.h"

namespace kalvette {

void ParticleAnimatorUnscaleTime::Awake() { particle = node().GetComponent<platform::ParticleSystem>(); }

void ParticleAnimatorUnscaleTime::Start() { lastTime = platform::Time::realtimeSinceStartup(); }

void ParticleAnimatorUnscaleTime::Update() {
  const double now = platform::Time::realtimeSinceStartup();
  if (particle) particle->Simulate(static_cast<float>(now - lastTime), true, false);
  lastTime = now;
}

void UnscaledTimeParticle::Update() {
  if (!particleSystem) return;
  if (platform::Time::timeScale() < 0.01) {
    particleSystem->Simulate(platform::Time::unscaledDeltaTime(), true, false);
    heldByUs_ = true;
  } else if (heldByUs_) {
    // Play is called once, and only after a pause this component stepped through.
    heldByUs_ = false;
    particleSystem->Play(true);
  }
}

}  // namespace kalvette
