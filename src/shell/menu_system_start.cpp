// The first screen of a scene, chosen from the intent the previous scene left.

#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/super_chef_master.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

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
    Invoke(&MenuSystem::OpenCloud, kCurtainOpenDelay);
    return true;
  }
  return false;
}

void MenuSystem::EnterLevelScene() {
  if (isBackDisabled) {
    const bool seasonal = SeasonalEventManager::EventParticipated() && Global::cityID == 1;
    if (loadingTruckImage) loadingTruckImage->sprite = seasonal ? SeasonaltruckImages : truckImages;
    ShowClosedCurtain();
  }
  LevelSelection* levelMap = node().GetComponent<LevelSelection>();
  if (ServerDataHandler::OpenDemoLevel()) {
    GameManager::SetTC(0);
    GameManager::SetTG(0);
    PlayerExperience::SetPX(0);
    PlayerExperience::SetPL(1);
    ShowClosedCurtain();
    CitySelectionState::isPlayButtonClicked = true;
    Global::isPastaOnBoardingDone.Set(false);
    Global::isCoffeeOnBoardingDone.Set(false);
    Global::cityID = 0;
    if (levelMap) levelMap->SelectLevel(0);
    if (OnBoarding* guide = OnBoarding::Instance()) guide->onBoardingPlaying = true;
  } else if (Global::isSuperChefGameMode) {
    if (SuperChefMaster* event = SuperChefMaster::Instance()) event->superChefUIHandler.tapped = false;
    if (levelMap) levelMap->SelectLevel(Global::superChefLevelNo.Get());
  } else if (Global::isQuilloEventGameMode) {
    if (QuilloEventMaster* event = QuilloEventMaster::Instance()) event->quilloEventUIHandler.tapped = false;
    if (levelMap) levelMap->SelectLevel(Global::QuilloEventLevelNo.Get());
  }
  changeState(StateID::InGameState, false);
  Global::loadDelay = static_cast<float>(platform::Time::realtimeSinceStartup()) - Global::loadDelay;
}

}  // namespace kalvette
