#include "level/pause_menu_state.h"

#include "analytics/session_books.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/generate_collectable_coins.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "platform/input.h"
#include "platform/ui_canvas.h"
#include "platform/world.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "services/setting_script.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"
#include "tutorial/daily_quest_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using SoundLink::Sound;

platform::Ref<PauseMenuState>& StoredInstance() {
  static platform::Ref<PauseMenuState> ref;
  return ref;
}

constexpr int kQuestPanelOverPause = 75;
constexpr int kQuestPanelNormal = 55;
// The daily-quest panel opens this long after the pause screen (real time: game time stands still here).
constexpr double kDailyQuestDelay = 0.5;

bool EventMode() { return PlayMode::Current().IsChefEvent(); }

// The kitchen's own ambience (the yard's loop, the pot's simmer), which the pause silenced.
void KitchenAmbienceBack() {
  if (const StreetSounds* street = StreetSoundsHere()) {
    if (street->ambience) SoundLink::PlayBGSound(*street->ambience);
    if (street->resumeSound) SoundLink::PlaySFX(*street->resumeSound);
  }
}

platform::Node* ScreenObject() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? &menu->node() : nullptr;
}

}  // namespace

PauseMenuState* PauseMenuState::Instance() { return StoredInstance().Get(); }

void PauseMenuState::Awake() {
  StoredInstance() = this;
  SetEnabled(false);
  stateID = StateID::PauseMenuState;
}

void PauseMenuState::Update() {
  if (MenuSystem::BackPressed()) OnBack();
}

void PauseMenuState::OnDestroy() {
  DailyQuestManager::showQuestUIOnRefresh.Remove(*this, &PauseMenuState::ShowQuestUIOnRefresh);
}

void PauseMenuState::ResumeLevel() {
  platform::Time::SetTimeScale(1);
  isGamePause = false;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::InGameState, false);
  KitchenAmbienceBack();  // also when the back key resumed
}

// An event controller keeps back from resuming for a moment after one of its popups closed;
// the level resumes once when no controller present holds it back.
bool PauseMenuState::EventsAllowResume() const { return PlayMode::Current().AllowsResume(); }

void PauseMenuState::SetDailyQuestPanel(bool shown, int sortOrder) {
  platform::Node* screens = ScreenObject();
  LevelSelection* levelMap = screens ? screens->GetComponent<LevelSelection>() : nullptr;
  if (!levelMap || !levelMap->dailyQuestSystemScreen) return;
  levelMap->dailyQuestSystemScreen->SetActive(shown);
  if (auto* canvas = levelMap->dailyQuestSystemScreen->GetComponent<platform::UiCanvas>())
    canvas->sortOrder = sortOrder;
}

void PauseMenuState::StopDailyQuestWait() {
  if (dailyQuestCoroutine) StopRoutine(dailyQuestCoroutine);
  dailyQuestCoroutine = {};
}

void PauseMenuState::OnEnter() {
  if (!EventMode()) {
    DailyQuestManager::showQuestUIOnRefresh.Add(*this, &PauseMenuState::ShowQuestUIOnRefresh);
    if (DailyQuestManager::isShowDailyQuestUIOnRefresh && MenuSystem::CheckInternetConnection()) {
      StopDailyQuestWait();
      dailyQuestCoroutine = StartRoutine(ShowDailyQuestUIOnStart());
    }
  }
  SetEnabled(true);
  Global::isGamePlayState = true;
  platform::Time::SetTimeScale(0);
  SetShownWithParent(pauseMenu, true);
  isGamePause = true;
  SoundLink::MuteAllSFXFromList(true);
  if (CitySelectionState* map = CitySelectionState::instance()) SetShownWithParent(map->menuHUD, true);
  GenerateCollectableCoins* flying = GenerateCollectableCoins::instance();
  if (flying && flying->parentObj && flying->parentObj->ChildCount() > 0) flying->parentObj->SetActive(false);
  if (ShowsDailyQuestPanel()) {
    SetDailyQuestPanel(true, kQuestPanelOverPause);
    if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance()) panel->ShowOnBoardingForDailyQuest();
  }
  if (MainMenuState* title = MainMenuState::instance()) {
    MainMenuState::dontUpdateHUD = false;
    title->UpdateTreasury();
  }
}

bool PauseMenuState::ShowsDailyQuestPanel() const {
  return ScreenObject() && Global::isAchievementOnBoardingDone.Get() && Global::isMissionOnBoardingDone.Get() &&
         !EventMode();
}

void PauseMenuState::ReturnFromSettings() {
  SetShownWithParent(pauseMenu, true);
  if (ShowsDailyQuestPanel()) SetDailyQuestPanel(true, kQuestPanelOverPause);
}

void PauseMenuState::OnExit() {
  DailyQuestManager::showQuestUIOnRefresh.Remove(*this, &PauseMenuState::ShowQuestUIOnRefresh);
  // A pending panel must not open during play.
  StopDailyQuestWait();
  SetEnabled(false);
  Global::isGamePlayState = false;
  SetShownWithParent(pauseMenu, false);
  if (pauseMenuAnimator) pauseMenuAnimator->Rebind();
  if (Global::isSfxOn.Get() && !isGamePause) SoundLink::MuteAllSFXFromList(false);
  if (ScreenObject()) SetDailyQuestPanel(false, kQuestPanelNormal);
  // The quests' lesson points at the pause's panel: left up, it would stand over the kitchen and hold its
  // taps. It goes with the panel and is offered again by the next pause.
  lessons::DailyQuestMapLeft();
}

void PauseMenuState::OnBack() {
  if (TutorialStepRunning()) {
    ResumeLevel();
    return;
  }
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (isMenuButtonClicked || (panel && !panel->isInputEnabled) || DailyQuestUIHandler::isDailyQuestAnimationPlaying) {
    return;
  }
  MainMenuState* title = MainMenuState::instance();
  if (title && Shown(title->notificationPopUp)) {
    title->DisableNotificationPopUp();
    return;
  }
  platform::Node* screens = ScreenObject();
  SettingScript* settings = screens ? screens->GetComponent<SettingScript>() : nullptr;
  if (settings && settings->Enabled()) {
    settings->OnSettingsBack();
    return;
  }
  LevelSelection* levelMap = screens ? screens->GetComponent<LevelSelection>() : nullptr;
  const bool panelShown = levelMap && Shown(levelMap->dailyQuestSystemScreen);
  if (panelShown && panel && Shown(panel->go_UnClaimedQuestUI)) {
    panel->CloseUnlockedQuestUI();
    return;
  }
  if (panelShown && panel && panel->isUIActive) {
    panel->OnBack();
    return;
  }
  // An event's restart or quit popup over the pause screen: resumed under it, the level would run on with
  // the popup up, and its leave would close the curtain over the level screen, which leads nowhere.
  if (PlayMode::Current().CloseRestartOrQuitPopUp()) return;
  if (EventsAllowResume()) ResumeLevel();
}

void PauseMenuState::EndRunningStep() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !guide->onBoardingPlaying) return;
  guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(guide->currentBoardingID));
  guide->onBoardingPlaying = false;
}

void PauseMenuState::OnClickPauseScreenEvents(int buttonIndex) {
  if (isMenuButtonClicked) return;
  switch (buttonIndex) {
    case kResume:
      OnBack();
      // The kitchen's own ambience comes back whatever back did.
      KitchenAmbienceBack();
      break;
    case kRestart:
      Restart();
      break;
    case kSettings:
      OpenSettings();
      break;
    case kLeave:
      LeaveToCityMap();
      break;
    case kBack:
      OnBack();
      break;
    case kShowExitGame:
      // An event level asks its own question, which says what leaving costs; ours first would ask twice.
      if (EventMode()) {
        LeaveToCityMap();
      } else {
        SetShown(ExitGame, true);
      }
      break;
    case kHideExitGame:
      SetShown(ExitGame, false);
      break;
    default:
      break;
  }
}

void PauseMenuState::Restart() {
  EndRunningStep();
  if (PlayMode::Current().AskBeforeRestart()) {
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
    return;
  }
  RestartLevel();
}

void PauseMenuState::RestartLevel() {
  isGamePause = false;
  SetShownWithParent(pauseMenu, false);
  isMenuButtonClicked = true;
  platform::Node* screens = ScreenObject();
  if (LevelResultState* result = screens ? screens->GetComponent<LevelResultState>() : nullptr) result->Retry();
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::swrve_Level_Abandoned);
}

void PauseMenuState::OpenSettings() {
  if (ServerDataHandler::OpenDemoLevel()) {
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  SetShownWithParent(pauseMenu, false);
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  platform::Node* screens = ScreenObject();
  if (SettingScript* settings = screens ? screens->GetComponent<SettingScript>() : nullptr) settings->SetEnabled(true);
  if (screens) SetDailyQuestPanel(false, kQuestPanelNormal);
}

void PauseMenuState::LeaveToCityMap() {
  if (ServerDataHandler::OpenDemoLevel()) {
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  EndRunningStep();
  if (PlayMode::Current().AskBeforeLeaving()) {
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
    return;
  }
  LeaveLevel();
}

void PauseMenuState::LeaveLevel() {
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  isMenuButtonClicked = true;
  SessionBooks::ReportAbandonedLevel();
  platform::Time::SetTimeScale(1);
  isGamePause = false;
  platform::Node* screens = ScreenObject();
  if (InGameState* level = screens ? screens->GetComponent<InGameState>() : nullptr) {
    SetShownWithParent(level->inGameHUD, false);
    SetShown(level->gamePlay, false);
  }
  Global::loadCitySelectionStateFromIngame = true;
  Global::isGamePlayState = false;
  Street::Here().LevelAbandoned();
  // Whatever the kitchen had open (a timed window among them) closes with the level.
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->ResetProgress();
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
}

platform::Routine PauseMenuState::ShowDailyQuestUIOnStart() {
  co_await platform::RealSeconds(kDailyQuestDelay);
  ShowQuestUIOnRefresh();
}

void PauseMenuState::ShowQuestUIOnRefresh() {
  StopDailyQuestWait();
  DailyQuestManager::isShowDailyQuestUIOnRefresh = false;
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (panel && !panel->isUIActive && Global::isDailyQuestGeneralOnBoardingDone.Get()) panel->OnClickShowUIButton();
}

}  // namespace kalvette
