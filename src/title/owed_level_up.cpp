#include "title/owed_level_up.h"

#include <algorithm>
#include <iterator>

#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "state/session_state.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// The screens between levels. The level itself and its result announce a
// level-up in their own time; the title has not drawn the map yet.
constexpr StateID kAnnouncingScreens[] = {StateID::CitySelectionState, StateID::LevelSelectionState,
                                          StateID::UpgradeMenuState, StateID::ExteriorUpgradeState,
                                          StateID::AchievementState};

bool Announces(StateID screen) {
  return std::find(std::begin(kAnnouncingScreens), std::end(kAnnouncingScreens), screen) !=
         std::end(kAnnouncingScreens);
}

}  // namespace

bool LevelUpOnShow() {
  MainMenuState* title = MainMenuState::instance();
  return title && (Shown(title->playerLevelUpScreen) || Shown(title->newCityUnlockLevelUpScreen));
}

void ShowOwedLevelUp(StateID screen) {
  if (!Global::isPlayerLevelUp.Get() || !Announces(screen)) return;
  MainMenuState* title = MainMenuState::instance();
  if (!title || LevelUpOnShow()) return;
  if (TutorialStepRunning() || lessons::LevelUpMustWait() || MenuSystem::isBackDisabled || Global::isShowingDailyReward)
    return;
  title->StartRoutine(title->ShowPlayerLevelUp());
}

}  // namespace kalvette
