// The result screen's ways out: replay, go on, go home.

#include "analytics/analytics_manager.h"
#include "analytics/player_wallet.h"
#include "events/seasonal_event_manager.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/level_result_rules.h"
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "map/map_tables.h"
#include "offers/ad_manager.h"
#include "save/cloud_data_manager.h"
#include "services/progress_reset.h"
#include "services/rateus_manager.h"
#include "shell/cloud_transition.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"
#include "tutorial/screen_lessons.h"

namespace kalvette {
namespace {

// The highest level number left through the go-on exit with a star, kept by the level map.
inline constexpr const Stored<Int>& kGateNumber = LevelSelection::Gate_number;

void Play(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}
void Change(StateID id) {
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(id, false);
}
bool LevelUpPending() { return Global::isPlayerLevelUp.Get(); }
std::string StreetScene() { return "City" + std::to_string(Global::cityID + 1); }

// The seasonal mode is reached only through a joined player's badge, and keeps the series' exit for the
// last level's result after its win has closed the edition.
bool ChallengeSeries() {
  return Global::isChallengeEnabled[Global::cityID] || PlayMode::Current().Is(PlayModeKind::kSeasonal);
}

void ResetKitchen() {
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->ResetProgress();
}
void UnlockItemsFor(int levelNumber) {
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->CheckForItemUnlocking(levelNumber);
}

}  // namespace

// An open reward or rate-us popup is answered by the first press of an exit;
// the next press leaves.
bool LevelResultState::AnswerOpenPopup() {
  MenuSystem* menu = MenuSystem::instance();
  LevelSelection* levelMap = menu ? menu->node().GetComponent<LevelSelection>() : nullptr;
  if (levelMap && Shown(levelMap->challengeRewardPopup)) {
    levelMap->ClaimChallangeReward();
    return true;
  }
  // The seasonal reward popup only ever opens on the event's own street.
  if (levelMap && Shown(levelMap->SeasonalEventRewardPopup)) {
    levelMap->ClaimSeasonalReward();
    return true;
  }
  if (RateUsVariantOn()) {
    RateusManager* rate = RateusManager::Instance();
    if (rate && (Shown(rate->rateUsPopup) || Shown(rate->rateUsRewardPopup))) {
      rate->OnSkipButtonTap();
      return true;
    }
  } else if (Street::Here().FirstRoad() && Shown(RateUspopup)) {
    SetShownWithParent(RateUspopup, false);
    SetShownWithParent(menuHUD, true);
    return true;
  }
  return false;
}

bool LevelResultState::Refused() {
  if (!LevelUpPending()) return false;
  Play(SoundState::SFX_BUTTON_TAP_DISABLE);
  // The level-up popup shows when its experience lands; a lesson or talk on screen at that moment
  // held it back, and the way on waits for it: it shows now.
  if (MainMenuState* title = MainMenuState::instance(); title && !TutorialStepRunning()) {
    title->StartRoutine(title->ShowPlayerLevelUp());
  }
  return true;
}

bool LevelResultState::CloseLevel() {
  isQuestConditionChecked = false;
  Global::SuperChefLikesCollectedInLevel = 0;
  Global::quilloEventLikesCollectedInLevel = 0;
  allowSuperChefResultScreen = allowQuilloEventResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
  if (PlayMode::Current().Exit() == ResultExit::kEventScreen || MenuSystem::isBackDisabled) return false;
  if (AdManager* ads = AdManager::instance()) ads->isAdShownOnResultScreen = false;
  if (Refused()) return false;
  if (AnswerOpenPopup()) return false;
  if (SuccessSparkle* sparkle = levelSuccessParticle.Get(); sparkle && sparkle->IsPlaying()) sparkle->Stop();
  Global::tipEarnedInCurrentLevel = 0;
  ResetKitchen();
  isSoundPlayed = false;
  if (!isLevelFailed) {
    UnlockItemsFor(Global::levelNumber + 1);
    isLevelFailed = true;  // a second exit from the same result unlocks nothing twice
  }
  if (GameManager* level = GameManager::instance()) level->ResetCoinLabel();
  if (SoundManager* sound = SoundManager::Instance()) sound->RemoveAllSFXFromList();
  Play(SoundState::SFX_BUTTON_TAP);
  return true;
}

void LevelResultState::ExitInGame() {
  if (ServerDataHandler::OpenDemoLevel()) {
    // A second press while the curtain closes would run the reset twice.
    if (IsInvoking(&LevelResultState::GotoLevelSection)) return;
    lessons::DemoResultLeft();
    // Only the curtain: its full close would also hold the back key, which the demo's end frees.
    if (MenuSystem* menu = MenuSystem::instance()) {
      SetShownWithParent(menu->cloudObject, true);
      if (platform::Animator* animator = menu->cloudAnimator.Get()) animator->SetTrigger(kCloudClose);
    }
    ServerDataHandler::isDemoLevelPlaying = false;
    Invoke(&LevelResultState::GotoLevelSection, kDemoResetDelaySeconds);
    return;
  }
  GameManager* level = GameManager::instance();
  if (level && GameManager::score >= LevelData::levelTarget[0] && kGateNumber.Get() < Global::levelNumber) {
    kGateNumber.Set(Global::levelNumber);
  }
  // Saved even when the exit is refused below.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  if (!CloseLevel()) return;
  Navigate(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->DecreaseBGVolume(1);
}

// Behind the closed curtain, the demo's progress goes; the demo itself stays done.
void LevelResultState::GotoLevelSection() { ProgressReset::LeaveDemoForLevelMap(); }

void LevelResultState::ReturnsTheCheckpoint() {
  platform::Time::SetTimeScale(1);
  if (!CloseLevel()) return;
  Navigate(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->DecreaseBGVolume(1);
}

LevelResultState::WayOn LevelResultState::WayOnFrom(bool checkpoint, bool lookAhead) const {
  const int city = Global::cityID;
  const Street& street = Street::At(city);
  const bool guideDone = Global::isUpgradeScreenOnBoardingDone.Get();
  if (!guideDone && street.FirstRoad() && !ServerDataHandler::OpenDemoLevel()) {
    // Before the upgrade screen's guide, the first street goes on to the upgrade screen once its own
    // second level is open and the wallet covers the third appliance's second price.
    const auto row = static_cast<std::size_t>(city);
    int price = 0;
    if (UpgradeManager::applianceUpgradePerCity.size() > row) {
      const auto& rows = UpgradeManager::applianceUpgradePerCity[row].applianceUpgrade;
      if (rows.size() > 2 && rows[2].upgradeCostCoins.size() > 1) price = rows[2].upgradeCostCoins[1];
    }
    const int coins = PlayerWallet::coins.Get();
    const bool early = Global::latestLevelUnlocked[row] < 2 || coins < price;
    return early ? WayOn::kLevelMap : WayOn::kKitchenUpgrades;
  }
  const ResultRules::Purchases left = ResultRules::RemainingPurchases(city, !lookAhead);
  const ResultRules::Cleared cleared = ResultRules::ClearedLevels(city);
  const int count = Global::totalLevelsPerCity[city];
  // A street with levels still to come counts as cleared once its playable ones are.
  const int playable = MapTables::PlaysShortBoard(city) ? MapTables::LevelsIn(city) : count;
  auto adjusted = [playable, count](int n) { return n == playable ? count : n; };
  const bool seasonalOff = !SeasonalEventManager::isSeasonalEventRunning;
  if (CitySelectionState::isPlayButtonClicked && seasonalOff &&
      ((adjusted(cleared.any) == count && !Global::lastLevelPopUpShowedPerCity[city]) ||
       (adjusted(cleared.three) == count && !Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[city]))) {
    return WayOn::kAllLevelsComplete;
  }
  if (ChallengeSeries()) {
    const bool seasonal = PlayMode::Current().Is(PlayModeKind::kSeasonal);
    const int n = seasonal ? Global::seasonalEventLevelNo : Global::challangeLevelNumber;
    const int series = seasonal ? 15 : Global::totalChallengeLevelsPerCity[city];
    if (series > 0 && n % series == 0) return WayOn::kLevelMap;
    if (left.exterior && n % countForNavigationToExteriorUpgradeScreen == 0) return WayOn::kExteriorUpgrades;
    return left.upgrades ? WayOn::kKitchenUpgrades : WayOn::kLevelMap;
  }
  if (Global::levelNumber % countForNavigationToExteriorUpgradeScreen == 0 && left.exterior) {
    return street.Levels().kitchenUpgradesOnExteriorTurn ? WayOn::kKitchenUpgrades : WayOn::kExteriorUpgrades;
  }
  if (left.upgrades) return checkpoint ? WayOn::kLevelMapScreen : WayOn::kKitchenUpgrades;
  if (Global::latestLevelUnlocked[city] > count) return WayOn::kCityMap;
  return WayOn::kLevelMap;
}

void LevelResultState::Navigate(bool checkpoint) {
  switch (WayOnFrom(checkpoint)) {
    case WayOn::kKitchenUpgrades:
      return Change(StateID::UpgradeMenuState);
    case WayOn::kExteriorUpgrades:
      return Change(StateID::ExteriorUpgradeState);
    case WayOn::kLevelMap:
      return GoToLevelMap();
    case WayOn::kLevelMapScreen:
      return Change(StateID::LevelSelectionState);
    case WayOn::kAllLevelsComplete:
      Global::allLevelComplete = true;
      return CitySelectionStateButton();
    case WayOn::kCityMap:
      return CitySelectionStateButton();
  }
}

// The button names the screen it opens: the level map is "Levels", as on the kitchen's and the truck's
// screens; "Next" promised the next level, which the map only offers to pick. The demo's goes on.
void LevelResultState::LabelWayOn() {
  platform::UiLabel* label = resultScreenNextLabel.Get();
  if (!label || PlayMode::Current().Exit() == ResultExit::kEventScreen) return;
  labelledCoins_ = PlayerWallet::coins.Get();
  const char* key = "resultNext";
  if (!ServerDataHandler::OpenDemoLevel()) {
    switch (WayOnFrom(false, true)) {
      case WayOn::kKitchenUpgrades:
        key = "mapKitchenButton";
        break;
      case WayOn::kExteriorUpgrades:
        key = "mapExteriorButton";
        break;
      case WayOn::kCityMap:
      case WayOn::kAllLevelsComplete:
        key = "chefHome";
        break;
      case WayOn::kLevelMap:
      case WayOn::kLevelMapScreen:
        key = "upgLevelsButton";
        break;
    }
  }
  auto* localize = label->node().GetComponent<UiLocalize>();
  if (!localize) return TitleLinks::LocalizeLabel(*label, key);
  if (localize->key == key) return;
  localize->key = key;
  PresentText(*label, Localization::Get(key));
}

void LevelResultState::ShowExits() {
  LabelWayOn();
  if (platform::Node* row = buttonsParent.Get()) row->SetActive(true);
}

void LevelResultState::GoToLevelMap() {
  Global::previousSceneName = StreetScene();
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  LevelSelection::fromLevelResultState = true;
  Change(StateID::LevelSelectionState);
}

void LevelResultState::Retry() {
  if (MenuSystem::isBackDisabled && !ServerDataHandler::OpenDemoLevel()) return;
  Street::Here().LevelRetried();
  if (AdManager* ads = AdManager::instance()) ads->isAdShownOnResultScreen = false;
  isQuestConditionChecked = false;
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::LevelResultState) {
    if (Refused()) return;
    if (Global::levelNumber == 1 && !Global::IsFTUENonLinear_RetryFirstLevel.Get()) {
      Global::IsFTUENonLinear_RetryFirstLevel.Set(true);
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_l1_nonLinear_retry_first_level);
    }
  }
  if (InGameState* screen = InGameState::instance(); screen && screen->bgOverlay) screen->bgOverlay->SetActive(true);
  Global::SuperChefLikesCollectedInLevel = 0;
  Global::quilloEventLikesCollectedInLevel = 0;
  allowSuperChefResultScreen = allowQuilloEventResultScreen = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
  Global::tipEarnedInCurrentLevel = 0;
  if (GameManager* level = GameManager::instance()) level->ResetCoinLabel();
  ResetKitchen();
  Street::Here().LevelReplayed();
  if (SoundManager* sound = SoundManager::Instance()) sound->RemoveAllSFXFromList();
  Play(SoundState::SFX_BUTTON_TAP);
  isLevelFailed = true;
  isSoundPlayed = false;
  Change(StateID::InGameState);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->StopBGSound();
    sound->DecreaseBGVolume(1);
  }
  Global::loadDelay = static_cast<float>(platform::Time::realtimeSinceStartup());
  MenuSystem::isBackDisabled = false;
  Global::previousSceneName.clear();
  // The reloaded street opens on the level screen (leaving the pause screen clears this).
  Global::isGamePlayState = true;
  platform::SceneManager::Load(StreetScene());
}

void LevelResultState::OnClickCitySelectionButton() {
  Global::previousSceneName = StreetScene();
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  if (ServerDataHandler::OpenDemoLevel()) {
    Play(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if (MenuSystem::isBackDisabled) return;
  if (AdManager* ads = AdManager::instance()) ads->isAdShownOnResultScreen = false;
  isQuestConditionChecked = false;
  if (Refused()) return;
  if (Global::levelNumber == 1 && !Global::IsFTUENonLinear_GoHomeAtLevel1End.Get()) {
    Global::IsFTUENonLinear_GoHomeAtLevel1End.Set(true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_L1_nonLinear_go_home_at_level1_end);
  }
  const int city = Global::cityID;
  const ResultRules::Cleared cleared = ResultRules::ClearedLevels(city);
  const int count = Global::totalLevelsPerCity[city];
  if (((cleared.any == count && !Global::lastLevelPopUpShowedPerCity[city]) ||
       (!Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[city] && cleared.three == count)) &&
      CitySelectionState::isPlayButtonClicked && !SeasonalEventManager::isSeasonalEventRunning) {
    Global::allLevelComplete = true;
  }
  if (!isLevelFailed) {
    UnlockItemsFor(Global::levelNumber + 1);
    isLevelFailed = true;
  }
  CitySelectionStateButton();
}

namespace {

// The stars the level's bar has lit.
int LitStars() {
  int lit = 0;
  if (GameManager* level = GameManager::instance()) {
    for (const auto& star : level->goldStar) {
      if (star && star->ActiveSelf()) ++lit;
    }
  }
  return lit;
}

// A level left for the city map while paused: the attempt, with the coins and
// the stars lit so far (a ticket level reports its own attempt, starless).
void ReportAbandonedFromPause(int litStars) {
  GameManager* level = GameManager::instance();
  const int coins = level ? GameManager::coinsCollected : 0;
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = "0";
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = 0;
  Global::earnedXP = Global::totalXPEarned.Get() - Global::earnedXP;
  Global::earnedStars = 0;
  if (PlayMode::Current().Tickets()) {
    AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::challenge_level_attempt);
    return;
  }
  Global::earnedStars = litStars;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::level_attempt);
}

}  // namespace

void LevelResultState::CitySelectionStateButton() {
  // Counted before the bar is cleared below, or the report would always say none.
  const int litStars = LitStars();
  Global::noOfCustomersServedInCurrentLevel = 0;
  Global::tipEarnedInCurrentLevel = 0;
  playSound = false;
  if (GameManager* level = GameManager::instance()) level->ResetCoinLabel();
  ResetKitchen();
  Play(SoundState::SFX_BUTTON_TAP);
  isSoundPlayed = false;
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::PauseMenuState) ReportAbandonedFromPause(litStars);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->RemoveAllSFXFromList();
    sound->StopBGSound();
  }
  // The curtain's end opens the city map in the menu scene.
  Global::loadCitySelectionStateFromIngame = true;
  if (menu) menu->CloudStateTransition(0);
}

}  // namespace kalvette
