#pragma once
// Particle effects that keep running while the game's time stands still.
// ParticleAnimatorUnscaleTime always advances its system by real time;
// UnscaledTimeParticle steps in only while the game is paused, and hands the
// system back to game time when play resumes.

#include "platform/component.h"
#include "platform/particle_system.h"

namespace kalvette {

class ParticleAnimatorUnscaleTime : public platform::Component {
 public:
  double lastTime = 0;
  platform::Ref<platform::ParticleSystem> particle;

  void Awake() override;
  void Start() override;
  void Update() override;
};

class UnscaledTimeParticle : public platform::Component {
 public:
  platform::Ref<platform::ParticleSystem> particleSystem;

  void Update() override;

 private:
  bool heldByUs_ = false;  // advanced by hand during a pause, which leaves the system paused
};

}  // namespace kalvette
