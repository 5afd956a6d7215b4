#pragma once
// The pause screen of a level. While it is current the level's time stands
// still and effect sounds are muted; the menu HUD shows, and for players past
// the achievement and mission guides the daily-quest panel shows beside it.
// Its buttons resume, restart, open the settings, leave to the city map behind
// the curtain, or show and hide a panel asking whether to leave. In the two
// event modes, restart and leave ask the event's own confirmation instead.

#include "platform/animator.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "shell/menu_state.h"

namespace kalvette {

class PauseMenuState : public MenuState {
 public:
  // The pause panel's buttons, by index.
  enum Button { kResume = 0, kRestart, kSettings, kLeave, kBack, kShowExitGame, kHideExitGame };

  static PauseMenuState* Instance();
  // From entering the pause screen until the level resumes, restarts or is left.
  static inline bool isGamePause = false;

  platform::Ref<platform::Node> pauseMenu;  // shown and hidden with its parent
  bool isMenuButtonClicked = false;         // restart or leave was chosen: nothing more is taken
  platform::Ref<platform::Node> ExitGame;
  platform::RoutineId dailyQuestCoroutine;
  platform::Ref<platform::Animator> pauseMenuAnimator;

  void Awake() override;
  void Update() override;
  void StandBesideQuestPanel();
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  void OnClickPauseScreenEvents(int buttonIndex);
  platform::Routine ShowDailyQuestUIOnStart();
  void ShowQuestUIOnRefresh();
  // The settings panel opened from here has closed: the pause panel comes back.
  void ReturnFromSettings();

  // Leaves the level for the city map without asking (an event asks first with its own popup).
  void LeaveLevel();
  // Plays the level again from its start without asking.
  void RestartLevel();

 private:
  void ResumeLevel();
  bool EventsAllowResume() const;
  bool ShowsDailyQuestPanel() const;
  void EndRunningStep();
  void Restart();
  void OpenSettings();
  void LeaveToCityMap();
  void SetDailyQuestPanel(bool shown, int sortOrder);
  void StopDailyQuestWait();
};

}  // namespace kalvette
