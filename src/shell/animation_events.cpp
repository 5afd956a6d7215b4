/*
 * Ties the event names in animation clips to the methods that carry them out. Awake binds the
 * animator on the same object, and Bind can add others, taking names from a fixed table and from
 * the features' hooks. The methods then act on shared state: the menu's curtain objects and
 * back-button flag, the sounds and the stored progress flags. EnableLoading and DisableLoading
 * work as a pair around the closed curtain.
 */
#include "shell/animation_events.h"

#include <utility>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_ftue.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

using Operation = void (AnimationEvents::*)();
// The strings are matched against the names in the clips, so renaming a method here must leave its
// string as it is.
const std::pair<const char*, Operation> kEvents[] = {
    {"StartStateTransition", &AnimationEvents::StartStateTransition},
    {"DisableCloudObject", &AnimationEvents::DisableCloudObject},
    {"FewSecondsBeforeDisableCloud", &AnimationEvents::FewSecondsBeforeDisableCloud},
    {"DisableBackDisabledFlag", &AnimationEvents::DisableBackDisabledFlag},
    {"EnableLoading", &AnimationEvents::EnableLoading},
    {"DisableLoading", &AnimationEvents::DisableLoading},
    {"PlayCloudSound", &AnimationEvents::PlayCloudSound},
    {"PlayHUDCoinAddSound", &AnimationEvents::PlayHUDCoinAddSound},
    {"PlayHUDGemAddSound", &AnimationEvents::PlayHUDGemAddSound},
    {"PlayHUDXPAddSound", &AnimationEvents::PlayHUDXPAddSound},
    {"QuestAnimationOver", &AnimationEvents::QuestAnimationOver},
    {"DisableAnimation", &AnimationEvents::DisableAnimation},
};

}  // namespace

// Without a hook the chosen language counts as English, but the stored name must still be
// "English" for the tip to show.
bool TipsShownForLanguage() {
  const Languages chosen = ShellHooks::chosenLanguage ? ShellHooks::chosenLanguage() : Languages::kEnglish;
  return chosen == Languages::kEnglish && Global::oldLanguageSelected.Get() == "English";
}

void AnimationEvents::Awake() {
  if (auto* animator = node().GetComponent<platform::Animator>()) Bind(*animator);
}

void AnimationEvents::Bind(platform::Animator& animator) {
  for (const auto& [name, operation] : kEvents) {
    // The operation is copied into the handler, which outlives this loop.
    animator.OnClipEvent(name, *this, [this, operation] { (this->*operation)(); });
  }
  // The features' own moments of the same clips.
  for (const auto& [name, operation] : ShellHooks::clipEvents) {
    // The hooks are read once, now: a feature that adds its events after this call isn't answered
    // by this animator.
    animator.OnClipEvent(name, *this, [this, operation] { operation(*this); });
  }
}

bool AnimationEvents::OnCityMap() const {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::CitySelectionState;
}

void AnimationEvents::StartStateTransition() {
  if (MenuSystem* menu = MenuSystem::instance()) menu->StartStateTransition();
}

void AnimationEvents::DisableCloudObject() {
  platform::LogInfo("DisableCloudObject");
  // Cleared before the menu is looked up, so the back button is freed even when there is no menu.
  MenuSystem::isBackDisabled = false;
  if (MenuSystem* menu = MenuSystem::instance()) SetShownWithParent(menu->cloudObject, false);
}

void AnimationEvents::FewSecondsBeforeDisableCloud() { MenuSystem::isBackDisabled = false; }

void AnimationEvents::DisableBackDisabledFlag() { MenuSystem::isBackDisabled = false; }

// The two cloud masses, drawn to slide, leave gaps between their puffs down the middle once they meet;
// the closed picture behind them fills those while the curtain stands closed, as it does when the next
// screen starts behind it.
namespace {
void ShowClosedStill(bool shown) {
  if (MenuSystem* menu = MenuSystem::instance()) SetShown(menu->closedCloudObject, shown);
}
}  // namespace

void AnimationEvents::EnableLoading() {
  if (TipsShownForLanguage()) SetShown(tipsObject, true);
  SetShown(loadingObject, true);
  ShowClosedStill(true);
}

void AnimationEvents::DisableLoading() {
  // Hidden without asking for the language, so a tip can't stay behind if the language changed
  // meanwhile.
  SetShown(tipsObject, false);
  SetShown(loadingObject, false);
  ShowClosedStill(false);
}

void AnimationEvents::PlayCloudSound() {
  if (!soundManagerForSplashObj || !cloudWoosh) return;
  if (soundManagerForSplashObj->sfxSource) soundManagerForSplashObj->sfxSource->PlayOneShot(cloudWoosh);
}

void AnimationEvents::PlayHUDCoinAddSound() { SoundLink::PlaySFX(SoundLink::Sound::SFX_COIN_ADD_HUD); }
void AnimationEvents::PlayHUDGemAddSound() { SoundLink::PlaySFX(SoundLink::Sound::SFX_GEM_ADD_HUD); }
void AnimationEvents::PlayHUDXPAddSound() { SoundLink::PlaySFX(SoundLink::Sound::SFX_XP_ADD_HUD); }

void AnimationEvents::QuestAnimationOver() { Global::dailyQuestAnimationOver = true; }

void AnimationEvents::DisableAnimation() {
  // The first two calls just count; the third sets the count back to 0 and stops the animator, so
  // a restarted animation gets three calls again.
  if (++count <= 2) return;
  count = 0;
  if (auto* animator = node().GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

}  // namespace kalvette
