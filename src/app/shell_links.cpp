// What the shell's screen machine and title links ask of the features, filled
// in where the app builds a scene's shell.

#include "app/shell_links.h"

#include <utility>

#include "analytics/analytics_manager.h"
#include "analytics/facebook_manager.h"
#include "analytics/session_books.h"
#include "analytics/swrve_manager.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_event_system.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "offers/ad_manager.h"
#include "offers/chinese_new_year_event.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/pitch_system.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "services/rateus_manager.h"
#include "services/setting_script.h"
#include "shell/animation_events.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "startup/agreement_checker.h"
#include "startup/game_bundles.h"
#include "startup/offer_sheet.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "store/in_app_purchase_script.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"
#include "title/owed_level_up.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// Run when the screen machine has started and again whenever the title calls the settleExperience
// hook. The calculation goes before the HUD call, so the HUD is set after the new figures are
// worked out.
void SettleExperience() {
  PlayerExperience::CalculatePlayerExperience();
  PlayerExperience::SetHUDValue();
}

// A focus loss pauses a level only when nothing else covers it. A popup whose
// controller the scene does not have is taken as not showing.
bool ShouldPauseOnFocusLoss(MenuSystem& menu) {
  // The level component is sought on the menu's own node, and the null test comes first in the
  // condition below because bgOverlay is read through it. A scene with no level or no GameManager
  // never pauses here.
  InGameState* level = menu.node().GetComponent<InGameState>();
  GameManager* controller = GameManager::instance();
  if (!level || Shown(level->bgOverlay) || !controller || !controller->isInterruptable) return false;
  if (ServerDataHandler::OpenDemoLevel() || PlayMode::Current().IsChefEvent()) {
    return false;
  }
  BoostUIHandler* booster = BoostUIHandler::instance();
  if (booster && Shown(booster->BoostPopUp)) return false;
  if (Shown(menu.miniStoreOuterBG)) return false;
  return !PlayMode::Current().ExtraLifeOfferShown();
}

// Works in two parts: the curtain is drawn only while back is disabled, then the level to play is
// chosen. An ordinary level falls through both branches below, so nothing is selected for it here.
void EnterLevel(MenuSystem& menu) {
  if (MenuSystem::isBackDisabled) {
    // The seasonal truck needs both conditions: a participant entering city 1 sees
    // SeasonaltruckImages, while the same player entering city 2 sees truckImages.
    const bool seasonal = SeasonalEventManager::EventParticipated() && Global::cityID == 1;
    if (menu.loadingTruckImage) menu.loadingTruckImage->sprite = seasonal ? menu.SeasonaltruckImages : menu.truckImages;
    menu.ShowClosedCurtain();
  }
  LevelSelection* levelMap = menu.node().GetComponent<LevelSelection>();
  // The demo level wins over a chef event. It starts from a clean slate: the counters go to 0, the
  // player level to 1 and the city to 0, all before SelectLevel(0) runs. The curtain is drawn here
  // too, since the block above skips it when back is enabled.
  if (ServerDataHandler::OpenDemoLevel()) {
    GameManager::SetTC(0);
    GameManager::SetTG(0);
    PlayerExperience::SetPX(0);
    PlayerExperience::SetPL(1);
    menu.ShowClosedCurtain();
    CitySelectionState::isPlayButtonClicked = true;
    Global::isPastaOnBoardingDone.Set(false);
    Global::isCoffeeOnBoardingDone.Set(false);
    Global::cityID = 0;
    if (levelMap) levelMap->SelectLevel(0);
    if (OnBoarding* guide = OnBoarding::Instance()) guide->onBoardingPlaying = true;
  } else if (const PlayMode mode = PlayMode::Current(); mode.IsChefEvent()) {
    mode.ReleaseLauncherTap();
    if (levelMap) levelMap->SelectLevel(mode.LevelRecord());
  }
}

// Linking only stores the functions. Their bodies look up components and instances when the shell
// calls them, so a feature that does not exist yet at linking time can still answer later.
void LinkScreenMachine() {
  ShellHooks::machineAwake = [](MenuSystem& menu) { SessionBooks::RetentionCheck(menu); };
  ShellHooks::machineStarting = [] {
    SessionBooks::SessionStep();
    SessionBooks::FirstLaunchStep();
  };
  // Experience is settled before the launch report and the quest assignment, so both run after the
  // calculation.
  ShellHooks::machineStarted = [] {
    SettleExperience();
    SessionBooks::LaunchReport();
    SessionBooks::QuestAssignment();
  };
  ShellHooks::machineFrame = [](MenuSystem& menu) {
    if (PlayerExperience::doUpdate) {
      // The flag is cleared before the routine starts, so a request raised from then on is kept
      // for a later frame instead of being wiped. One request starts one progress bar routine.
      PlayerExperience::doUpdate = false;
      menu.StartRoutine(PlayerExperience::PlayerXPProgressBar());
    }
    // Asked on every frame, whether or not the experience bar had an update.
    ShowOwedLevelUp(menu.CurrentStateID());
  };
  ShellHooks::quitting = [](StateID current) { SessionBooks::QuitReport(current); };
  ShellHooks::enterLevel = EnterLevel;
  ShellHooks::backFromResult = [] { LevelSelection::fromLevelResultState = true; };
  ShellHooks::enterStreet = [](int city) { CitySelectionState::LoadNextScene(city); };
  ShellHooks::hideLevelMap = [](MenuSystem& menu) {
    if (LevelSelection* levelMap = menu.node().GetComponent<LevelSelection>()) {
      SetShownWithParent(levelMap->menuHUD, false);
      SetShownWithParent(levelMap->levelSelectScreen, false);
      SetShownWithParent(levelMap->levelSelectChallangeScreen, false);
    }
  };
}

void LinkScreens() {
  // Only a move to the store closes this popup; a move to any other screen leaves it as it is.
  ShellHooks::screenLeaving = [](StateID next) {
    if (next != StateID::StoreMenuState) return;
    ChineseNewYearEvent* offer = ChineseNewYearEvent::instance();
    if (offer && Shown(offer->chineseOfferPopUp)) offer->DisableChineseOfferPopUp(false);
  };
  ShellHooks::screenEntering = [] {
    if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance()) stars->CheckStateForButtonDisplay();
  };
  ShellHooks::screenChanged = [] {
    if (AdManager* ads = AdManager::instance()) ads->cappTVAdState = ads->CheckAdStatus(AdPlacement::Capped_TV);
  };
  ShellHooks::guideStepPlaying = [] { return TutorialStepRunning(); };
  // The pack runs three days from its stored start, counted on SessionHandler's clock. Started at
  // noon on the 1st and asked at noon on the 3rd, it has one day left, 86400 seconds. The result
  // is not clamped, so it turns negative once the three days are over.
  ShellHooks::starterPackSecondsLeft = [] {
    const platform::DateTime start = Global::ConvertDate(ServerDataConfigHandler::NewStarterPackStartTime.Get());
    return (start.AddDays(3) - SessionHandler::CurrentTimeFromServer()).TotalSeconds();
  };
  // The map canvas is shown again only if the all-levels-completed popup is up; otherwise closing
  // the pack changes nothing.
  ShellHooks::starterPackClosed = [] {
    CitySelectionState* map = CitySelectionState::instance();
    if (map && Shown(map->allLevelsCompletedPopUp)) SetShown(map->CityMapScreenCanvas, true);
  };
  // Each sound has an on mark and an off mark that are set to opposite values, so exactly one of a
  // pair is asked to show.
  ShellHooks::soundMarks = [](platform::Node& machine, bool music, bool effects) {
    SettingScript* settings = machine.GetComponent<SettingScript>();
    if (!settings) return;
    SetShown(settings->bgMusicOn, music);
    SetShown(settings->bgMusicOff, !music);
    SetShown(settings->sfxOn, effects);
    SetShown(settings->sfxOff, !effects);
  };
}

void LinkDevice() {
  ShellHooks::focusLost = [](MenuSystem& menu) {
    // The component is not tested again: ShouldPauseOnFocusLoss gives true only after finding it
    // on this same node.
    if (ShouldPauseOnFocusLoss(menu)) menu.node().GetComponent<InGameState>()->OnClickPauseButton();
  };
  // Clears the flag that connectionCheckDone reads, so a check finished before the focus loss no
  // longer counts as done.
  ShellHooks::focusRegained = [] { AgreementChecker::isInternetConnectionChecked = false; };
  ShellHooks::preparationTime = UpgradeManager::PreparationSeconds;
  ShellHooks::demoLevelOpen = [] { return ServerDataHandler::OpenDemoLevel(); };
  // A pending download or any one of the four ad flags is enough to keep the sound paused.
  ShellHooks::soundStaysPaused = [] {
    const bool watchingAd = AdManager::isAdForExteriorUpgradeClicked || AdManager::isAdForFreeCoinClicked ||
                            AdManager::isAdForLevelEarningClicked || AdManager::offerWallButtonClicked;
    return Game::downloadCounter > 0 || watchingAd;
  };
}

void LinkTitle() {
  ShellHooks::playerLevel = [] { return PlayerExperience::PL(); };
  ShellHooks::settleExperience = SettleExperience;
  ShellHooks::openStore = [](int tab) {
    StoreMenuState* store = StoreMenuState::instance();
    if (!store) return;
    store->OnClickStoreState();
    // A negative tab opens the store without choosing one. The state is read after
    // OnClickStoreState, so no tab is pressed if the machine did not reach the store screen.
    if (tab >= 0 && MenuSystem::instance() && MenuSystem::instance()->CurrentStateID() == StateID::StoreMenuState) {
      store->OnClickChooseInApp(tab);
    }
  };
  ShellHooks::cityMapBuilt = [] { return CitySelectionState::isBuilt; };
  ShellHooks::miniStoreEnabled = [] { return SessionHandler::isMiniStoreEnabled; };
  // Reading takes the flag: the first call after a reset gives true, and the next gives false
  // until isReset is set again.
  ShellHooks::takeProgressReset = [] { return std::exchange(SettingScript::isReset, false); };
  ShellHooks::hideResetCurtain = [](platform::Node& object) {
    if (SettingScript* settings = object.GetComponent<SettingScript>()) {
      if (settings->closedClouds) settings->closedClouds->SetActive(false);
    }
  };
  ShellHooks::levelUpLessonPending = [] { return lessons::LevelUpLessonRunning(); };
  ShellHooks::chosenLanguage = [] { return SettingScript::languageSelected; };
}

// --- the online check after a focus return ---

bool OldStarterPackOffered() {
  // Both the variant and the offer's availability are needed; without a SwrveManager the answer is
  // false. BackOnline and StillOffline both ask this before touching the offer button.
  SwrveManager* live = SwrveManager::GetInstance();
  return live && live->starterPackType == StarterPackType::var_old_starter_pack && SessionHandler::IsOfferAvailable();
}

// The offer button of the current screen checks itself again.
void RecheckOfferButton(MenuSystem& menu) {
  // Only the city map and the level map have a button to recheck; on every other screen this does
  // nothing.
  if (menu.CurrentStateID() == StateID::CitySelectionState) {
    if (auto* map = menu.node().GetComponent<CitySelectionState>()) map->EnableOfferButton();
  } else if (menu.CurrentStateID() == StateID::LevelSelectionState) {
    if (auto* levels = menu.node().GetComponent<LevelSelection>()) levels->EnableOfferButton();
  }
}

void BackOnline(MenuSystem& menu, bool onCityMap) {
  SessionHandler* clock = SessionHandler::instance();
  // The clock routine is not started while isRunning is set, which keeps a second one from being
  // launched beside it.
  if (clock && !SessionHandler::isRunning) menu.StartRoutine(clock->GetServerTime());
  if (SeasonalEventManager* seasonal = SeasonalEventManager::instance()) seasonal->RunStartUpWork();
  if (OldStarterPackOffered()) RecheckOfferButton(menu);
  // The trigger condition is checked only on the city map, and only when no pitch offer is already
  // available.
  if (onCityMap && !PitchSystem::IsOfferAvailable()) {
    if (PitchSystem* pitches = PitchSystem::instance()) pitches->CheckOfferPackTriggerCondition();
  }
  // The range is tested before the lookup. With three entries, city 2 is looked up, while -1 and 3
  // count as nothing pending. A city whose challenge is already enabled is not pending either.
  const int challengeCity = Global::cityIDForEnableChallenge.Get();
  const bool challengePending = challengeCity >= 0 &&
                                challengeCity < static_cast<int>(Global::isChallengeEnabled.size()) &&
                                !Global::isChallengeEnabled[challengeCity];
  if (onCityMap && challengePending) {
    if (auto* map = menu.node().GetComponent<CitySelectionState>()) {
      map->CheckChallengeTrigger();
      map->settingChallengeUI();
    }
  }
}

void StillOffline(MenuSystem& menu) {
  if (OldStarterPackOffered()) {
    if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) {
      // The objects are destroyed before the list is cleared, because the list is what leads to
      // them. Entries may be empty, hence the test. The button is rechecked only after the stack
      // is gone.
      for (auto& entry : store->offerStackList) {
        if (entry) platform::Destroy(*entry);
      }
      store->offerStackList.clear();
    }
    RecheckOfferButton(menu);
  }
  AdManager* ads = AdManager::instance();
  if (ads && ads->cappedTVEnabledButton) {
    // The button's parent is hidden rather than the button alone, so whatever else sits under that
    // parent disappears with it.
    if (platform::Node* parent = ads->cappedTVEnabledButton->Parent()) parent->SetActive(false);
  }
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  // A store operation still behind its loading screen is ended here: the timer flag is dropped and
  // the screen hidden, and then the title, if there is one, shows the server issue popup.
  if (store && Shown(store->loadingScreen)) {
    InAppPurchaseScript::isOperationTimerStart = false;
    SetShown(store->loadingScreen, false);
    if (MainMenuState* title = MainMenuState::instance()) title->ShowIAPServerIssuePopUp();
  }
}

// The follow check and the sound release happen whether or not the network was reached; the ad
// checks below need it reachable.
void OnlineChecked(MenuSystem& menu, bool reachable) {
  StoreMenuState::CheckTwitterFollowed();
  // Sound resumes only with no download counted, in line with the counter test in
  // soundStaysPaused.
  if (Game::downloadCounter < 1) platform::Services::Audio().PauseAll(false);
  if (!reachable) return;
  AdManager* ads = AdManager::instance();
  if (!ads) return;
  ads->cappTVAdState = ads->CheckAdStatus(AdPlacement::Capped_TV);
  if (menu.CurrentStateID() == StateID::LevelResultState && ads->isAdShownOnResultScreen) {
    ads->CheckAdStatus(AdPlacement::Level_Earning_Booster);
  } else if (menu.CurrentStateID() == StateID::StoreMenuState) {
    // At most one further placement is checked, picked by the current screen. Results of these
    // calls are not kept, unlike the Capped_TV status above.
    ads->CheckAdStatus(AdPlacement::Free_Coins);
  } else if (menu.CurrentStateID() == StateID::ExteriorUpgradeState && AdManager::itemSelectedForExterior != -1 &&
             UpgradeManager::CalculateUpgradeRemainingTime(Global::cityID, AdManager::itemSelectedForExterior) != -1) {
    ads->CheckAdStatus(AdPlacement::Exterior_Upgrade_Speedup);
  }
}

void LinkConnectivity() {
  // This flag is shared with focusRegained, which clears it on each focus return; the two hooks
  // here write and read it.
  ShellHooks::connectionChecked = [](bool done) { AgreementChecker::isInternetConnectionChecked = done; };
  ShellHooks::connectionCheckDone = [] { return AgreementChecker::isInternetConnectionChecked; };
  ShellHooks::backOnline = BackOnline;
  ShellHooks::stillOffline = StillOffline;
  ShellHooks::onlineChecked = OnlineChecked;
  ShellHooks::partyBusCoolingDown = [] { return CoinToGemConverter::IsCoolDownPeriodOn(); };
  ShellHooks::retryLogin = [] {
    if (FacebookManager* social = FacebookManager::instance()) social->OnClickConfirmFBLogout();
  };
}

// --- the curtain's and the result's clip moments ---

LevelResultState* ResultScreen() {
  // Gives null when there is no menu system or its node has no result screen, so callers test the
  // result before use.
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->node().GetComponent<LevelResultState>() : nullptr;
}

// Does nothing outside the demo level. The play state and the back lock are set before the scene
// load is asked for.
void LoadCityForDemoLevel(AnimationEvents& events) {
  if (!ServerDataHandler::OpenDemoLevel()) return;
  Global::isGamePlayState = true;
  MenuSystem::isBackDisabled = true;
  // The stored flag is set before the event is sent, so replaying the clip does not report the
  // level start twice.
  if (!Global::IsFTUEGoaLShownEventRegistered.Get()) {
    Global::IsFTUEGoaLShownEventRegistered.Set(true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::ftue_l1_level_start);
  }
  Global::previousSceneName = "MainMenu";
  // Taken from the real-time clock, which game time scaling does not affect.
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  platform::SceneManager::Load("City1");
}

void LevelResultAnimationEnd(AnimationEvents& events) {
  // Back is enabled before the city map test, so it comes back there too. ShowPlayerLevelUp tests
  // the map first and leaves the lock alone.
  MenuSystem::isBackDisabled = false;
  if (events.OnCityMap()) return;
  SwrveManager* live = SwrveManager::GetInstance();
  // Without a SwrveManager the old rating flow applies, which looks at its popup in city 0 only.
  // In either flow a showing rating popup ends the method here, and the HUD stays as it was.
  if (live && live->rateUsVariant != RateUsVariantNew::var_rate_us_old_flow) {
    RateusManager* rate = RateusManager::Instance();
    if (rate && (Shown(rate->rateUsPopup) || Shown(rate->rateUsRewardPopup))) return;
  } else {
    LevelResultState* result = ResultScreen();
    if (Global::cityID == 0 && result && Shown(result->RateUspopup)) return;
  }
  if (CitySelectionState* map = CitySelectionState::instance()) SetShownWithParent(map->menuHUD, true);
}

void ShowPlayerLevelUp(AnimationEvents& events) {
  platform::LogInfo("ShowPlayerLevelUp");
  if (events.OnCityMap()) return;
  MenuSystem::isBackDisabled = false;
  MainMenuState* title = MainMenuState::instance();
  if (Global::isPlayerLevelUp.Get() && title) events.StartRoutine(title->ShowPlayerLevelUp());
}

void ShowOnBoardingOfHand(AnimationEvents& events) {
  if (events.OnCityMap()) return;
  if (GameManager* level = GameManager::instance()) {
    // The mark only ever turns on here: one shown star is enough, and a value already true stays
    // true. It is worked out before the demo test, so ordinary levels get it as well.
    for (auto& star : level->goldStar) events.levelCleared = events.levelCleared || Shown(star);
  }
  if (!ServerDataHandler::OpenDemoLevel()) return;
  if (OnBoarding* guide = OnBoarding::Instance()) {
    guide->DisplayInGameOnBoarding(events.levelCleared ? InGameBoardingIDs::LevelResultHandOnBoarding
                                                       : InGameBoardingIDs::LevelResultHandOnBoardingRetry);
    guide->onBoardingPlaying = true;
  }
}

void ShowMissionOrAchievementOnBoarding(AnimationEvents& events) {
  LevelResultState* result = ResultScreen();
  if (events.OnCityMap() || !result) return;
  // The next button is enabled in the demo level too; only the mission button is held back there.
  if (result->resultScreenNextButton) result->resultScreenNextButton->SetEnabled(true);
  if (!ServerDataHandler::OpenDemoLevel() && result->missionButton) result->missionButton->interactable = true;
}

void HideHourGlass(AnimationEvents& events) {
  if (OnBoarding* guide = OnBoarding::Instance()) SetShown(guide->hourGlassObject, false);
}

void Disable30Gems(AnimationEvents& events) {
  if (events.levelselection) SetShown(events.levelselection->gems30, false);
}

void DisableToolTipAnimator(AnimationEvents& events) {
  if (!events.levelselection || !events.levelselection->starGoalTip) return;
  platform::Node& tooltip = *events.levelselection->starGoalTip;
  // The animator is looked for on the tooltip's first child, so a tooltip with no children must be
  // left before Child(0) is used.
  if (tooltip.ChildCount() == 0) return;
  if (auto* animator = tooltip.Child(0)->GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

void LinkClipEvents() {
  // The text keys are separate from the function names: renaming a function leaves its key as it
  // was. The functions share one signature, so some take an argument they do not use. The table is
  // assigned whole.
  ShellHooks::clipEvents = {
      {"LoadCityForDemoLevel", LoadCityForDemoLevel},
      {"LevelResultAnimationEnd", LevelResultAnimationEnd},
      {"ShowPlayerLevelUp", ShowPlayerLevelUp},
      {"ShowOnBoardingOfHand", ShowOnBoardingOfHand},
      {"ShowMissionOrAchievementOnBoarding", ShowMissionOrAchievementOnBoarding},
      {"HideHourGlass", HideHourGlass},
      {"Disable30Gems", Disable30Gems},
      {"DisableToolTipAnimator", DisableToolTipAnimator},
  };
}

}  // namespace

// Each step assigns its own hooks and none adds to a list, so calling this again for the next
// scene leaves the same links in place.
void LinkShellToFeatures() {
  LinkScreenMachine();
  LinkScreens();
  LinkDevice();
  LinkTitle();
  LinkConnectivity();
  LinkClipEvents();
}

}  // namespace kalvette
