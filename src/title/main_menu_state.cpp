#include "title/main_menu_state.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "analytics/facebook_manager.h"
#include "channel/plugin_halvorn.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "map/city_banner.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "offers/casino_state.h"
#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/pitch_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "offers/slot_machine_state.h"
#include "offers/thanks_giving_event.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/widgets/nodes.h"
#include "startup/game_bundles.h"
#include "startup/google_play_services.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_resets.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/stored_settings.h"
#include "store/holiday_bonus.h"
#include "tutorial/first_screen_lessons.h"
#include "upgrades/exterior_upgrade_state.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {
namespace {

using TitleLinks::Localize;

// Sort orders of the notification popup's canvas: over every screen, and over
// the slot machine's wheel while that is the current screen.
constexpr int kNotificationOrder = 103;
constexpr int kNotificationOverWheelOrder = 207;

bool Shown(const platform::Ref<platform::Node>& n) { return n && n->ActiveInHierarchy(); }

void ShowWithParent(const platform::Ref<platform::Node>& n, bool show) {
  if (n) kit::ShowWithParent(*n, show);
}

// In the chosen language's manner: read from the right in Arabic (a label set to start at the
// left then starts at the right), with the right glyph forms for Chinese, Japanese and Korean.
void SetText(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (label) TitleLinks::Present(*label, text);
}

// The result screen of this scene's screen machine (street scenes have one).
LevelResultState* ResultScreenOfScene() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->node().GetComponent<LevelResultState>() : nullptr;
}

// A level-up popup closed over the result screen gives the screen back its dimmer and panel.
void BringBackResult() {
  MenuSystem* menu = MenuSystem::instance();
  LevelResultState* result = ResultScreenOfScene();
  if (!result || menu->CurrentStateID() != StateID::LevelResultState) return;
  if (result->bgOverlay) result->bgOverlay->SetActive(true);
  ShowWithParent(result->resultScreen, true);
}

}  // namespace

void MainMenuState::Awake() {
  instance_ = platform::Ref<MainMenuState>(this);
  SetEnabled(true);
  stateID = StateID::MainMenuState;
  backID = StateID::NullStateID;
  if (cruiseRoyalObject) cruiseRoyalTextText = cruiseRoyalObject->GetComponentInChildren<platform::UiLabel>(true);
  if (notificationPopUp && notificationPopUp->Parent()) {
    notificationPopUpCanvas = notificationPopUp->Parent()->GetComponent<platform::UiCanvas>();
  }
}

void MainMenuState::Start() {
  if (Global::isGamePlayState) return;
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (scene && scene->name == "MainMenu") StartRoutine(FillObject(0.2f, 0, 0));
}

// ---------------------------------------------------------------------------
// The menu scene's start.

platform::Routine MainMenuState::FillObject(float time, float start, float target) {
  Global::LoadCityDetails();
  // Outdated street art is fetched again behind the overlay; the old files stay in use until the
  // new ones have arrived.
  Game* bundles = Game::instance();
  const int outdated = bundles ? Game::GetNumberOfBundlesToBeUpdated() : 0;
  Global::noOfAssetBundleNeedsToBeUpdated = outdated;
  Game::downloadCounter = outdated;
  if (outdated > 0) {
    ShowWithParent(assetDownloadingScreen, true);
    const bool online = MenuSystem::CheckInternetConnection();
    if (platform::Node* n = assetDownloadingScreenWithInternet.Get()) n->SetActive(online);
    if (platform::Node* n = assetDownloadingScreenNoInternet.Get()) n->SetActive(!online);
    ShowWithParent(CityMapCanvas, false);
  }
  if (bundles) bundles->CheckDownloading();
  co_await platform::RealSeconds(time);
  if (bundles) {
    StartRoutine(bundles->DisableLoadingBG());
  } else {
    StartRoutine(HandOver());
  }
}

// What the bundle controller runs once its downloads are done; the menu scene without one hands over at once.
platform::Routine MainMenuState::HandOver() {
  // Offline with nothing to download, the bundle controller starts a hand-over of its own as well:
  // the player is handed over once.
  if (handedOver_) co_return;
  handedOver_ = true;
  ShowWithParent(assetDownloadingScreen, false);
  ShowWithParent(CityMapCanvas, true);
  platform::Services::Audio().PauseAll(false);
  StartRoutine(OnClickPlayButton(0));
}

platform::Routine MainMenuState::OnClickPlayButton(float time) {
  TitleLinks::SettleExperience();
  co_await platform::RealSeconds(time);
  // The flags are read, not cleared: the screen machine cleared the one it acted on.
  StateID next = Global::loadInteriorUpgradeScreen   ? StateID::UpgradeMenuState
                 : Global::loadExteriorUpgradeScreen ? StateID::ExteriorUpgradeState
                 : Global::loadLevelSelectionScreen  ? StateID::LevelSelectionState
                                                     : StateID::CitySelectionState;
  // The scene may have opened on another screen meanwhile (the level map, an upgrade screen): the
  // title hands over only while it is the screen shown.
  const StateID current = TitleLinks::CurrentScreen();
  if (current != StateID::MainMenuState && current != StateID::NullStateID) co_return;
  TitleLinks::ChangeScreen(next);
}

// ---------------------------------------------------------------------------
// Entering and leaving.

void MainMenuState::OnEnter() {
  SetEnabled(true);
  StartRoutine(RandomTiptxt());
  bool reset = TitleLinks::ProgressJustReset();
  // After a progress reset the player goes straight back to the map.
  ShowWithParent(mainMenuScreen, !reset);
  ShowWithParent(CityMapCanvas, reset);
  if (reset) TitleLinks::HideResetCurtain(node());
  Global::gameStartTime.Set(static_cast<float>(platform::Time::time()));
  TitleLinks::CloseCurtain(!reset);
  TitleLinks::ClearProgressReset();
}

void MainMenuState::OnExit() {
  SetEnabled(false);
  if (mainMenuScreen) {
    ShowWithParent(mainMenuScreen, false);
    ShowWithParent(CityMapCanvas, true);
  }
}

// ---------------------------------------------------------------------------
// Tips: each shows once before any repeats.

platform::Routine MainMenuState::RandomTiptxt() {
  for (;;) {
    SettingTiptxt();
    co_await platform::Seconds(3);
  }
}

void MainMenuState::SettingTiptxt() {
  int tips = TitleLinks::TipCount();
  if (tips <= 0 || !tiptxt) return;
  int n = GetRandomNo(0, tips);
  SetText(tiptxt, Localize("tip" + std::to_string(n + 1)));
}

int MainMenuState::GetRandomNo(int min, int max) {
  int tips = TitleLinks::TipCount();
  // No tip comes back until all have been shown; then the round starts afresh (its first tip may be
  // the one that closed the previous round).
  for (;;) {
    int n = platform::GameRandom().Range(min, max);
    if (std::find(textID.begin(), textID.end(), n) == textID.end()) {
      textID.push_back(n);
      return n;
    }
    if (static_cast<int>(textID.size()) >= tips) textID.clear();
    min = 0;
    max = tips;
  }
}

// ---------------------------------------------------------------------------
// The notice popup: a heading over a message.

void MainMenuState::DisplayNotificationPopUp(bool show, const std::string& notifyTitle, const std::string& notifyText) {
  if (notificationPopUpCanvas) {
    bool overWheel = TitleLinks::CurrentScreen() == StateID::SlotMachineState;
    notificationPopUpCanvas->sortOrder = overWheel ? kNotificationOverWheelOrder : kNotificationOrder;
  }
  if (show) {
    SetText(notificationTitleText, notifyTitle);
    SetText(notificationText, notifyText);
  }
  if (notificationPopUp) notificationPopUp->SetActive(show);
}

void MainMenuState::ShowCanned(std::string_view key) {
  DisplayNotificationPopUp(true, Localize("oops"), Localize(key));
}
void MainMenuState::ShowNoInternetPopup() { ShowCanned("checkInternetConnection2"); }
void MainMenuState::ShowNoInternetPopupGplay() { ShowCanned("checkInternetConnection1"); }
void MainMenuState::ShowServerIssuePopUp() { ShowCanned("serverConnectionFailed"); }
void MainMenuState::ShowIAPServerIssuePopUp() { ShowCanned("serverConnectionFailedIap1"); }

void MainMenuState::DisableNotificationPopUp() {
  // A maintenance notice cannot be dismissed: closing it starts the game again. (An empty
  // maintenance text would be found in every title, so it never counts.)
  std::string maintenance = Localize("maintenanceTime");
  if (notificationTitleText && !maintenance.empty() &&
      notificationTitleText->text.find(maintenance) != std::string::npos) {
    Global::m_bIsRefreshFromSettings = true;
    Global::previousSceneName.clear();
    platform::SceneManager::Load("Splash");
    return;
  }
  // Offline on the level map after a cook-off level asked for the network: back to the city map.
  if (CitySelectionState::challengeOfflinePopupActive && !TitleLinks::Online() &&
      TitleLinks::CurrentScreen() == StateID::LevelSelectionState) {
    DisplayNotificationPopUp(false, "", "");
    if (MenuSystem* menu = MenuSystem::instance()) {
      if (LevelSelection* levelMap = menu->node().GetComponent<LevelSelection>()) levelMap->BackToCityMap();
    }
    return;
  }
  CitySelectionState::challengeOfflinePopupActive = false;
  // A loading screen left waiting for the network goes with the notice.
  if (CitySelectionState* map = CitySelectionState::instance();
      map && map->loadingScreen && map->loadingScreen->ActiveSelf()) {
    map->loadingScreen->SetActive(false);
    GooglePlayServices::clickNoInternet.Set(true);
  }
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  DisplayNotificationPopUp(false, "", "");
  UpdateTreasury();
}

// ---------------------------------------------------------------------------
// The message popup: a single message, under it at most one of its OK buttons.

bool MainMenuState::IsNotEnoughText(const std::string& text) const {
  if (text.empty()) return false;
  for (std::string_view key : {"notEnoughCoins", "notEnoughGems"}) {
    std::string plain = Localize(key);
    if (text == plain || text == TitleLinks::ForDisplay(plain)) return true;
  }
  return false;
}

void MainMenuState::DisplayTextPopUp(bool show, const std::string& textToDisplay, bool placeButton, int okButtonIndex) {
  if (IsNotEnoughText(textToDisplay)) {
    if (TitleLinks::MiniStoreEnabled()) {
      TitleLinks::OpenStore();
      return;
    }
    // Offline the store cannot help, so the message shows once, whatever was asked.
    if (!TitleLinks::Online() && xForLooping == 0) {
      xForLooping = 1;
      show = true;
      placeButton = true;
      okButtonIndex = 0;
    }
  }
  if (show) SetText(popupText, textToDisplay);
  for (auto& button : textPopUpOkButtons) {
    if (button) button->SetActive(false);
  }
  bool known = okButtonIndex >= 0 && okButtonIndex < static_cast<int>(textPopUpOkButtons.size());
  if (placeButton && known && textPopUpOkButtons[okButtonIndex]) textPopUpOkButtons[okButtonIndex]->SetActive(true);
  if (textPopUp) textPopUp->SetActive(show);
  Global::ctaSource.clear();
}

void MainMenuState::DisableTextPopUp() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  // A shortage message hands over to the first running dated offer.
  ThanksGivingEvent* holidays = ThanksGivingEvent::InScene();
  ChristmasOffer* christmas = ChristmasOffer::instance();
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  isNotEnoughCurrencyPitch = false;
  if (popupText && IsNotEnoughText(popupText->text)) {
    if (holidays && holiday::IsTriggerConditionReachedForThanksGivingEvent() &&
        !Global::IsThanksGivingOfferCooldownPeriodOn.Get()) {
      isNotEnoughCurrencyPitch = true;
      holidays->DisplayThanksGivingPopUp();
    } else if (holidays && holiday::IsTriggerConditionReachedForCyberMondayEvent()) {
      isNotEnoughCurrencyPitch = true;
      holidays->DisplayCyberMondayPopUp();
    } else if (christmas && christmas->GetOfferDay() != -1) {
      isNotEnoughCurrencyPitch = true;
      christmas->DisplayChristmasOfferPopUp();
    } else if (summer && summer->GetOfferDay() != -1) {
      isNotEnoughCurrencyPitch = true;
      summer->DisplayChineseOfferPopUp();
    }
  }
  if (MainMenuState* shared = instance()) shared->xForLooping = 0;
  DisplayTextPopUp(false, "", false, 0);
  // On the map, once a pitch's countdown has run out: the street-finished popup, then the next pitch.
  if (PitchSystem::isOfferTimerEnded && TitleLinks::CurrentScreen() == StateID::CitySelectionState) {
    if (CitySelectionState* streets = CitySelectionState::instance()) streets->ShowAllLevelsCompletePopUp();
    if (PitchSystem* pitch = PitchSystem::instance()) pitch->CheckOfferPackTriggerCondition();
  }
  // The map's way to the store closes with its message.
  CitySelectionState* map = CitySelectionState::instance();
  if (map && map->storeOkButton) map->storeOkButton->SetActive(false);
  // Off the map, so do the upgrade screens' ways to the store.
  if (TitleLinks::CurrentScreen() != StateID::CitySelectionState) {
    ExteriorUpgradeState* exterior = ExteriorUpgradeState::instance();
    if (exterior && exterior->storeOkButton) exterior->storeOkButton->SetActive(false);
    UpgradeMenuState* kitchen = UpgradeMenuState::instance();
    if (kitchen && kitchen->storeOkButton) kitchen->storeOkButton->SetActive(false);
  }
  if (TitleLinks::CurrentScreen() == StateID::InGameState) {
    platform::Time::SetTimeScale(1);
    SoundManager* sound = SoundManager::Instance();
    if (sound && Global::isSfxOn.Get()) sound->MuteAllSFXFromList(false);
  }
}

// ---------------------------------------------------------------------------
// The HUD's counters.

void MainMenuState::UpdateTreasury() {
  if (!dontUpdateHUD) {
    SetText(menuHudTotalCoins, std::to_string(TitleLinks::Coins()));
    SetText(menuHudTotalGolds, std::to_string(TitleLinks::Gems()));
    if (PluginHalvorn* bridge = PluginHalvorn::Instance(); bridge && bridge->GameChannel == GameChannels::MiGu) {
      GooglePlayServices::isLoadCalled = true;
    }
    if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
    if (TitleLinks::CurrentScreen() == StateID::InGameState) {
      SetText(refillPopupTotalGolds, std::to_string(TitleLinks::Gems()));
    }
  }
  // The screen is asked first: looking for a screen the scene lacks walks
  // every node, and coins arriving in a level ask here several times a second.
  const StateID screen = TitleLinks::CurrentScreen();
  if (SlotMachineState* bus = screen == StateID::SlotMachineState ? SlotMachineState::instance() : nullptr) {
    SetText(bus->coinText, std::to_string(TitleLinks::Coins()));
    SetText(bus->gemText, std::to_string(TitleLinks::Gems()));
  }
  if (CasinoState* casino = screen == StateID::CasinoState ? CasinoState::instance() : nullptr) {
    SetText(casino->coinText, std::to_string(TitleLinks::Coins()));
    SetText(casino->gemText, std::to_string(TitleLinks::Gems()));
  }
}

// ---------------------------------------------------------------------------
// Level-up popups. The experience code fills them when the level is reached;
// here they are only shown and closed.

bool MainMenuState::NewCityDue() const {
  int level = TitleLinks::PlayerLevel();
  for (std::size_t i = 0; i < Global::unlockCityExperienceLevel.size(); ++i) {
    if (Global::unlockCityExperienceLevel[i] == level && !Global::citiesUnlocked[i]) return true;
  }
  return !Global::isCruiseRoyaleOnBoardingDone.Get() && level == Global::unlockCasinoExperienceLevel;
}

platform::Routine MainMenuState::ShowPlayerLevelUp() {
  // The exterior lesson's purchase finishes first; its last step shows the popup. Not over the daily reward.
  if (Global::isShowingDailyReward || Shown(playerLevelUpScreen) || Shown(newCityUnlockLevelUpScreen) ||
      lessons::LevelUpMustWait())
    co_return;
  if (MainMenuState* shared = instance()) shared->xForLooping = 0;
  DisplayTextPopUp(false, "", false, 0);
  DisplayNotificationPopUp(false, "", "");
  if (LevelResultState* result = ResultScreenOfScene(); result && result->bgOverlay) {
    result->bgOverlay->SetActive(false);
  }
  if (NewCityDue()) {
    ShowWithParent(newCityUnlockLevelUpScreen, true);
    if (playerLevelUpScreen) playerLevelUpScreen->SetActive(false);
    ShowWithParent(CityMapCanvas, true);
  } else {
    ShowWithParent(playerLevelUpScreen, true);
    ShowWithParent(CityMapCanvas, false);
  }
  TitleLinks::PlaySFX(SoundState::SFX_FIREWORK);
  lessons::LevelUpShown();
  if (TitleLinks::LevelUpLessonPending()) {
    if (onBoardingPlayerXpCurrentProgress && menuHudPlayerXpCurrentProgress)
      onBoardingPlayerXpCurrentProgress->text = menuHudPlayerXpCurrentProgress->text;
    if (onBoardingPlayerXpLevel && menuHudPlayerXpLevel) onBoardingPlayerXpLevel->text = menuHudPlayerXpLevel->text;
    if (onBoardingPlayerXpProgressBar && menuHudPlayerXpProgressBar)
      onBoardingPlayerXpProgressBar->fillAmount = menuHudPlayerXpProgressBar->fillAmount;
  }
  Global::SavePlayerLevelUpDay();
  UpdateTreasury();
  TitleLinks::PlaySFX(SoundState::SFX_LEVEL_UP);
  co_await platform::Seconds(0);
}

// The popup's buttons work while its lesson shows: closing the popup ends the lesson.
void MainMenuState::DisableLevelUpButton() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  DisableLevelUpScreen();
}

bool MainMenuState::CloseTopPopup() {
  if (Shown(playerLevelUpScreen) || Shown(newCityUnlockLevelUpScreen)) {
    TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
    DisableLevelUpScreen();
  } else if (Shown(notificationPopUp)) {
    DisableNotificationPopUp();
  } else if (Shown(textPopUp)) {
    DisableTextPopUp();
  } else {
    return false;
  }
  return true;
}

void MainMenuState::DisableLevelUpScreen() {
  const bool closing = Shown(playerLevelUpScreen) || Shown(newCityUnlockLevelUpScreen);
  if (Shown(playerLevelUpScreen)) {
    RefreshCityMap();
    Global::isPlayerLevelUp.Set(false);
    ShowWithParent(playerLevelUpScreen, false);
    ShowWithParent(CityMapCanvas, true);
    BringBackResult();
    if (!Global::IsFTUENonLinear_FTUELevelUp.Get()) {
      Global::IsFTUENonLinear_FTUELevelUp.Set(true);
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_l1_nonLinear_levelUp);
    }
    lessons::LevelUpClosed();
    if (FacebookManager* social = FacebookManager::instance()) social->CheckFacebookLikedPopup();
  } else if (Shown(newCityUnlockLevelUpScreen)) {
    RefreshCityMap();
    Global::isPlayerLevelUp.Set(false);
    ShowWithParent(newCityUnlockLevelUpScreen, false);
    ShowWithParent(CityMapCanvas, true);
    if (EnableCityBanner* banner = EnableCityBanner::instance()) banner->OnDisableCustom();
    BringBackResult();
    lessons::LevelUpClosed();
  }
  // One level-up is settled at a time: experience enough for the next one settles now, so the bar
  // never stands full ("100 / 100") with its level-up waiting for some later grant.
  if (closing && !Global::isPlayerLevelUp.Get()) PlayerExperience::CalculatePlayerExperience();
  RefreshCityMap();
}

// Closing a popup over the map brings the map up to date (it happens twice per close; the map copes).
void MainMenuState::RefreshCityMap() {
  if (TitleLinks::CurrentScreen() != StateID::CitySelectionState) return;
  if (platform::Node* holder = platform::FindNode("Canvas_ResturantOffer")) {
    if (auto* offer = holder->GetComponentInChildren<ResturantUnlockOfferScript>(true)) offer->StartCheck();
  }
  if (CitySelectionState* map = CitySelectionState::instance()) map->CheckCities();
}

void MainMenuState::OnTapOnBoarding() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Global::isTapped = true;
}

void MainMenuState::OnClickRefresh() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Global::m_bIsRefreshFromSettings = true;
  Global::previousSceneName.clear();
  platform::SceneManager::Load("Splash");
}

}  // namespace kalvette
