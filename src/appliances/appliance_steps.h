#pragma once
// What the counting appliances (pans, ovens) share: the game clock they count
// on, whether the level screen is up (their sounds and burn counts wait for
// it), whether a lesson holds the clocks, and starting or stopping an effect.

#include "platform/node.h"
#include "platform/particle_system.h"

namespace kalvette::appliance_steps {

double Now();  // seconds of scaled game time
bool LevelScreenShowing();
bool TimersHeld();
void StopAndHide(const platform::Ref<platform::ParticleSystem>& effect);
void ShowAndPlay(const platform::Ref<platform::ParticleSystem>& effect);

}  // namespace kalvette::appliance_steps
