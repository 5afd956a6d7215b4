// What the screen machine does when the application loses or regains focus,
// is paused or resumed, and quits.

#include "platform/services.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "shell/sound_state.h"
#include "state/run_context.h"

namespace kalvette {

void MenuSystem::OnApplicationFocus(bool focused) {
  if (!focused) {
    if (currentStateID_ == StateID::InGameState && ShellHooks::focusLost) ShellHooks::focusLost(*this);
    platform::Services::Audio().PauseAll(true);
    return;
  }
  StopRoutineIn(SpeedCheckCoroutine);
  StopRoutineIn(OnlineCheckCoroutine);
  if (ShellHooks::focusRegained) ShellHooks::focusRegained();
  SpeedCheckCoroutine = StartRoutine(CheckInternetSpeed());
  OnlineCheckCoroutine = StartRoutine(startOnlineCheckAfterDataFetch());
}

void MenuSystem::OnApplicationPause(bool paused) {
  if (paused) {
    platform::Services::Audio().PauseAll(true);
    SoundLink::StopBGSound();
    return;
  }
  const bool held = ShellHooks::soundStaysPaused && ShellHooks::soundStaysPaused();
  if (currentStateID_ == StateID::SlotMachineState || held) return;
  platform::Services::Audio().PauseAll(false);
  // The pause screen's and the party bus's music follow a second later, from the online check.
  SoundLink::PlayBGSound(SoundLink::Sound::BG_MUSIC_MAIN);
}

void MenuSystem::OnApplicationQuit() {
  if (ShellHooks::quitting) ShellHooks::quitting(currentStateID_);
}

}  // namespace kalvette
