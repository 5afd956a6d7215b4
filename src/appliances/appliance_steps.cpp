/*
 * Answers from the menu system and the guide as they stand at each call, taking a missing one as
 * false, and does nothing for an effect that is not set.
 */
#include "appliances/appliance_steps.h"

#include "platform/world.h"
#include "shell/menu_system.h"
#include "tutorial/on_boarding.h"

namespace kalvette::appliance_steps {

double Now() { return platform::Time::time(); }

bool LevelScreenShowing() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

bool TimersHeld() {
  OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->disableTimer;
}

// Hidden effects keep no particles, so a stopped one reads as not playing.
void StopAndHide(const platform::Ref<platform::ParticleSystem>& effect) {
  if (!effect) return;
  effect->Stop(true, true);
  effect->node().SetActive(false);
}

void ShowAndPlay(const platform::Ref<platform::ParticleSystem>& effect) {
  if (!effect) return;
  // The node is made active before Play, undoing the hiding done by StopAndHide.
  effect->node().SetActive(true);
  effect->Play();
}

}  // namespace kalvette::appliance_steps
