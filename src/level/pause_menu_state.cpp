#include "level/pause_menu_state.h"

#include <algorithm>

#include "analytics/session_books.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/generate_collectable_coins.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "platform/animator.h"
#include "platform/input.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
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
// Between the daily-quest panel and the pause panel beside it, in layout units.
constexpr float kBesideGap = 12;
// Beside the quest panel on a narrow screen the pause panel shrinks, but no further than this.
constexpr float kSmallestBeside = 0.6f;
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
  StandBesideQuestPanel();
}

// The daily-quest panel slides in at the screen's left edge, over the middle of a narrow
// screen: while it is out, the pause panel stands to its right, where both are read whole,
// made smaller where a narrow screen leaves it less room than its size.
void PauseMenuState::StandBesideQuestPanel() {
  platform::Node* menu = pauseMenu.Get();
  auto* rect = menu ? menu->GetComponent<platform::UiRect>() : nullptr;
  platform::Node* holder = menu ? menu->Parent() : nullptr;
  auto* holderRect = holder ? holder->GetComponent<platform::UiRect>() : nullptr;
  if (!rect || !holderRect || !menu->ActiveInHierarchy() || holderRect->Size().x <= 0) return;
  // The pop-in owns the panel's size while it plays.
  const platform::Animator* popIn = pauseMenuAnimator.Get();
  if (popIn && !popIn->IsInState("Shown")) return;
  const DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  const platform::Node* panel = quests ? quests->panelRoot.Get() : nullptr;
  auto* questRect = panel && panel->ActiveInHierarchy() ? panel->GetComponent<platform::UiRect>() : nullptr;
  float x = 0;
  float scale = 1;
  if (questRect) {
    // Layout units: the holder fills the canvas, the quest panel's right edge is read on screen.
    const glm::vec4 screen = holderRect->ScreenRect();
    const float pixelsPerUnit = screen.z / holderRect->Size().x;
    const glm::vec4 questOnScreen = questRect->ScreenRect();
    const float width = holderRect->Size().x;
    const float left = (questOnScreen.x + questOnScreen.z - screen.x) / pixelsPerUnit + kBesideGap;
    const float room = width - kBesideGap - left;
    scale = std::clamp(room / rect->Size().x, kSmallestBeside, 1.f);
    // Its centre, from the screen's centre: only ever to the right, and never off the right edge.
    const float centre = std::min(left + rect->Size().x * scale / 2, width - kBesideGap - rect->Size().x * scale / 2);
    x = std::max(0.f, centre - width / 2);
  }
  if (rect->anchoredPosition.x != x) rect->anchoredPosition = {x, rect->anchoredPosition.y};
  if (menu->LocalScale().x != scale) menu->SetLocalScale({scale, scale, 1});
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
