// The first screen of a scene, chosen from the intent the previous scene left.

#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

// The screen intents, in the order they are honoured; only the first set one is taken (and cleared).
struct Intent {
  bool* flag;
  StateID screen;
};
const Intent kIntents[] = {
    {&Global::loadInteriorUpgradeScreen, StateID::UpgradeMenuState},
    {&Global::loadExteriorUpgradeScreen, StateID::ExteriorUpgradeState},
    {&Global::loadLevelSelectionScreen, StateID::LevelSelectionState},
    {&Global::loadCitySelectionState, StateID::CitySelectionState},
    {&Global::loadCitySelectionStateFromIngame, StateID::CitySelectionState},
    {&Global::loadLevelResetScreen, StateID::NullStateID},  // only opens the curtain
};

constexpr double kCurtainOpenDelay = 0.5;

}  // namespace

void MenuSystem::ChooseFirstScreen() {
  if (Global::isGamePlayState) {
    EnterLevelScene();
  } else if (!EnterFlaggedScreen()) {
    changeState(StateID::MainMenuState, false);
  }
}

void MenuSystem::ShowClosedCurtain() {
  SetShownWithParent(cloudObject, true);
  SetShown(closedCloudObject, true);
}

bool MenuSystem::EnterFlaggedScreen() {
  for (const Intent& intent : kIntents) {
    if (!*intent.flag) continue;
    *intent.flag = false;
    ShowClosedCurtain();
    if (intent.screen != StateID::NullStateID) changeState(intent.screen, false);
    StartRoutine(OpenCloudAfter(kCurtainOpenDelay));
    return true;
  }
  return false;
}

// In real time: a screen that stops the game's clock as it comes up behind the curtain must still see it open.
platform::Routine MenuSystem::OpenCloudAfter(double seconds) {
  co_await platform::RealSeconds(seconds);
  OpenCloud();
}

void MenuSystem::EnterLevelScene() {
  // The features pick the level (the demo, an event's, or the one the level map chose).
  if (ShellHooks::enterLevel) ShellHooks::enterLevel(*this);
  changeState(StateID::InGameState, false);
  Global::loadDelay = static_cast<float>(platform::Time::realtimeSinceStartup()) - Global::loadDelay;
}

}  // namespace kalvette
