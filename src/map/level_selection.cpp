#include "map/level_selection.h"

#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_event_system.h"
#include "events/super_chef_master.h"
#include "level/play_mode.h"
#include "map/level_map_scroll.h"
#include "offers/ad_manager.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/dated_offers.h"
#include "platform/ui_canvas.h"
#include "store/mini_store_script.h"

#include <cmath>

#include "analytics/analytics_manager.h"
#include "channel/channel_statistics.h"
#include "channel/plugin_halvorn.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/level_map_scroll.h"
#include "map/map_tables.h"
#include "map/weekly_challenge.h"
#include "offers/persistent_starter_pack_system.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/world.h"
#include "quests/achievement_hooks.h"
#include "quests/achievements_state.h"
#include "quests/custom_quest_manager.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "quests/gp_achievement_manager.h"
#include "services/setting_script.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/sprites.h"
#include "startup/google_play_services.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_account.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "title/main_menu_state.h"
#include "title/owed_level_up.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/on_boarding.h"
#include "tutorial/screen_lessons.h"

namespace kalvette {
namespace {

using CityProgress::Board;

void Tap() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP); }
void Refused() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE); }

bool OnFirstStreet() {
  const Street* street = Street::Of(Global::cityID);
  return street && street->FirstRoad();
}

void SetText(const platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

// The faces of a level button, by what the level is to the player.
constexpr std::string_view kLockedFace = "LevelStopLocked";
constexpr std::string_view kClearedFace = "LevelStopCleared";
constexpr std::string_view kNextFace = "LevelStopNext";
constexpr std::string_view kChallengeFace = "LevelStopChallenge";
// The seasonal board's stops and the sweet under each, from the event's own sheet.
constexpr std::string_view kSeasonalLockedFace = "SeasonalStopLocked";
constexpr std::string_view kSeasonalNextFace = "SeasonalStopNext";
constexpr std::string_view kSeasonalClearedFace = "SeasonalStopCleared";
constexpr std::string_view kSeasonalCandyGrey = "SeasonalCandyGrey";
constexpr std::string_view kSeasonalCandyCol = "SeasonalCandy";
constexpr std::string_view kEventSheet = "events";

// The road climbs and dips: each stop a little higher or lower than the last.
// Its highest stop leaves the truck standing on it clear of the heading and the
// cook-off's ribbon, its lowest leaves the stars clear of the button row.
constexpr float kRoadMidY = 280;
constexpr float kRoadSwing = 95;
constexpr float kFirstStopX = 190;

}  // namespace

Board LevelSelection::CurrentBoard() {
  if (SeasonalEventManager::isSeasonalEventRunning && SeasonalEventManager::IsSeasonalEventClicked == 1)
    return Board::kSeasonal;
  return WeeklyChallenge::BoardShown(Global::cityID) ? Board::kChallenge : Board::kNormal;
}

glm::vec2 LevelSelection::SlotPosition(int index) {
  const float x = kFirstStopX + kSlotSpacing * static_cast<float>(index);
  return {x, kRoadMidY + kRoadSwing * std::sin(static_cast<float>(index) * 0.9f)};
}

// ---------------------------------------------------------------------------
// Entering and leaving.

void LevelSelection::OnEnter() {
  // A level-up still owed when the scene opens shows first: its popup clears the
  // flag that refuses the levels.
  MainMenuState* owed = MainMenuState::instance();
  if (!std::exchange(enteredOnce_, true) && owed && Global::isPlayerLevelUp.Get()) {
    owed->StartRoutine(owed->ShowPlayerLevelUp());
  }
  if (canShow && CanShowInterstitial() && !Global::IsFirstAttemptInADay.Get()) {
    if (AdManager* ads = AdManager::instance()) ads->ShowInterStitial();
  }
  DailyQuestManager::SetQuestDataOnGameStart();
  DailyQuestManager::showQuestUIOnRefresh.Add(*this, &LevelSelection::ShowQuestUIOnRefresh);
  if (DailyQuestManager::isShowDailyQuestUIOnRefresh && MenuSystem::CheckInternetConnection()) {
    Invoke(&LevelSelection::ShowQuestUIOnRefresh, kQuestPanelDelay);
  }
  if (std::exchange(fromLevelResultState, false)) {
    Global::loadTimeScenario = "level_complete_to_level_map";
    Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup()) - Global::loadTime;
    Global::loadTimeNetworkType = Global::NetworkType();
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::load_time_measurement);
  }
  SetToolTipValue();
  CheckForConverterTimerEnd();
  EnableOfferButton();
  PlayerExperience::CalculatePlayerExperience();
  InGameState::isPlayerPlaying = false;
  Global::LatestPlayedCityID.Set(Global::cityID);
  SetUpgradeButtonIndicators();
  GPAchievementManager::CheckGPAchievement(GPAchievementID::playFor1HourStraight);
  SetEnabled(true);
  SetShownWithParent(menuHUD, true);
  ShowRowSettings(true);
  CheckChallengeCompleted();
  if (Global::isSeasonalEventCompleted.Get()) StartRoutine(EnableSeasonalEventCompletedParticle());
  // The quest panel's screen follows the board's canvas by itself (and shows over the pause screen too).
  if (DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance(); quests && dailyQuestSystemScreen) {
    quests->enableInput();
  }
  LoadBoardProgress();
  SetShownWithParent(levelSelectScreen, true);
  CheckLevelProgression();
  if (MenuSystem::CheckInternetConnection() && !isFriendSet) {
    SetFriendUI();
    isFriendSet = true;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  AchievementHooks::ScreenEntered();
  CheckForOnBoarding();
  ShowUpgradeButtons();
  // The cook-off's time left is read from the clock each second (Update); the stored start is loaded here.
  Global::LoadChallangeTimer();
  if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance()) pack->CheckPersistentOfferTrigger(1);
  ShowLocationDiscountPopUp(MapTables::SaleStreet());
  MenuSystem* menu = MenuSystem::instance();
  const bool onGoals = menu && menu->CurrentStateID() == StateID::AchievementState;
  if (CustomQuestManager::isEligibleForQuest.Get() && Global::autoEnableQuestPopup.Get() && !isQuestShownOnce &&
      Global::IsQuestActivatedOnBoardingDone.Get() && Global::IsQuestClaimedOnBoardingDone.Get() && !onGoals) {
    isQuestShownOnce = true;
    OnClickLevelSelectionEvents(kRowGoals);
  }
  // A player past the first level-up has met the street's first words already.
  if (PlayerExperience::PL() >= 2) {
    Global::isWelcomingOnBoardingDone.Set(true);
    Global::isLetsStartCookingOnBoardingDone.Set(true);
  }
  lessons::LevelMapOpened();
  lessons::QuestMapOpened(Global::shouldActivateQuestForPlayer.Get());
  ShowUpgradeButtons();
  dated_offers::LevelMapOpened();
  DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  if (quests && !TutorialStepRunning()) quests->EnableDailyQuest();
  if (quests && quests->isUIActive) SetShownWithParent(levelSelectScreen, false);
  StarCollectEventSystem::TakePendingStars();
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance()) stars->CheckTriggerCondition();
  ShowEventToolTips();
}

// The event tips, on both boards: each open event its own, both open one naming both. Nothing here hides a
// tip, so a tip stays as the board left it otherwise.
void LevelSelection::ShowEventToolTips() {
  const bool chef = SuperChefMaster::Instance() && SuperChefMaster::IsSuperChefEventActive();
  const bool celebrity = QuilloEventMaster::Instance() && Global::starsAchievedPerLevel[9] > 0 &&
                         QuilloEventMaster::IsQuilloEventActivatedForplayer() &&
                         Global::QuilloEventRunningVersion.Get() != Global::QuilloEventEndedVersion.Get();
  if (chef && celebrity) {
    SetShown(quilloEvent_SuperChefToolTip, true);
    SetShown(quilloEvent_SuperChefToolTipCarnival, true);
  } else if (celebrity) {
    SetShown(quilloEventToolTip, true);
    SetShown(quilloEventToolTipCarnival, true);
  } else if (chef) {
    SetShown(superChefToolTip, true);
    SetShown(superChefToolTipCarnival, true);
  }
}

// The stars and truck positions of the board shown, as stored.
void LevelSelection::LoadBoardProgress() {
  if (CurrentBoard() == Board::kSeasonal) {
    Global::LoadEventStarsAchievedPerLevel();
    Global::LoadEventCurrentLevelOfCities();
  } else if (CurrentBoard() == Board::kChallenge) {
    Global::LoadChallangeStarsAchievedPerLevel();
    Global::LoadChallangeCurrentLevelOfCities();
  } else {
    Global::LoadStarsAchievedPerLevel();
    Global::LoadCurrentLevelOfCities();
  }
}

// The row carries the screen's settings button; the head-up display's own is put back on leaving.
void LevelSelection::ShowRowSettings(bool onLevelMap) {
  platform::Node* hud = menuHUD.Get();
  platform::Node* own = hud ? hud->FindDeep("SettingsButton") : nullptr;
  if (onLevelMap) {
    hudSettingsWasShown_ = own && own->ActiveSelf();
    if (own) own->SetActive(false);
    SetShown(settingsButton, node().GetComponent<SettingScript>() != nullptr);
  } else if (own && hudSettingsWasShown_) {
    own->SetActive(true);
  }
}

// The upgrade buttons come once their first lesson is over; until then only the
// lesson that points at one brings them out.
void LevelSelection::ShowUpgradeButtons() {
  const bool street = Street::Of(Global::cityID) != nullptr;
  const bool learnt = Global::isUpgradeScreenOnBoardingDone.Get();
  OnBoarding* guide = OnBoarding::Instance();
  const int step = guide && guide->onBoardingPlaying ? guide->currentBoardingID : defaultID;
  const bool shown = street && (learnt || step == tapHereForUpgrade || step == tapHereForExteriorUpgrade);
  SetShown(upgradeButton, shown);
  SetShown(exteriorUpgradeButton, shown);
}

// Once per screen object: the session's level attempts against the server's thresholds.
bool LevelSelection::CanShowInterstitial() {
  canShow = false;
  if (Global::levelAttemptCountInSession == 0 || !Global::isFeaturesActiveForPredictedNonPayerFromServer ||
      !Global::isFeaturesActiveForPredictedNonPayer)
    return false;
  return Global::levelAttemptCountInSession >= (Global::IsFirstAttemptInADay.Get()
                                                    ? Global::interstitialShowAfterLevelAttemptFirstShow
                                                    : Global::interstitialShowAfterLevelAttemptRepeated);
}

// A new quest day opens the panel, for a player who has met the quests.
void LevelSelection::ShowQuestUIOnRefresh() {
  DailyQuestManager::isShowDailyQuestUIOnRefresh = false;
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (panel && !panel->isUIActive && Global::isDailyQuestGeneralOnBoardingDone.Get()) panel->OnClickShowUIButton();
}

void LevelSelection::OnExit() {
  DailyQuestManager::showQuestUIOnRefresh.Remove(*this, &LevelSelection::ShowQuestUIOnRefresh);
  SetEnabled(false);
  ParkTeleportEffect();
  lessons::LevelMapLeft();
  ShowRowSettings(false);
  SetShownWithParent(levelSelectScreen, false);
  SetShownWithParent(levelSelectChallangeScreen, false);
  // A reward left unclaimed shows again at the next visit.
  SetShownWithParent(SeasonalEventRewardPopup, false);
}

void LevelSelection::Update() {
  if (MenuSystem::BackPressed()) OnBack();
  HoldBoardForLesson();
  ShowUpgradeButtons();  // a lesson that points at them may start later
  if (CurrentBoard() != Board::kNormal && platform::Time::frameCount() % 60 == 0) ShowBoardTimer();
}

// The board stands still while the hand points at the first or second stop, so the stop stays
// where the hand is; it scrolls again once that lesson's words are gone, however they went.
void LevelSelection::HoldBoardForLesson() {
  const OnBoarding* guide = OnBoarding::Instance();
  const bool hold = OnFirstStreet() && guide &&
                    (guide->PanelShown(LevelSelectionTapLevel1Again) || guide->PanelShown(LevelSelectionTapLevel2));
  if (hold == boardHeld_) return;
  boardHeld_ = hold;
  if (platform::UiScrollView* scroll = levelSelectionScrollRect.Get()) scroll->SetEnabled(!hold);
}

// The back key closes the first thing it finds open, in this order; on a bare
// board it goes back to the city map.
void LevelSelection::OnBack() {
  if (DailyQuestUIHandler::isDailyQuestAnimationPlaying) return;
  CitySelectionState* cityMap = CitySelectionState::instance();
  if (cityMap && Shown(cityMap->challenge.over)) return cityMap->closeChallengeOverPopUp();
  if (OnFirstStreet() && Shown(locationDiscountPopUp)) return DisableLocationDiscountPopUp();
  if (AdManager* ads = AdManager::instance(); ads && ads->NextAdPopupShown()) return ads->DisableCapTVAdPopup();
  if (MenuSystem::isBackDisabled) return;
  if (MiniStoreScript* mini = MiniStoreScript::instance(); mini && mini->IsOpen()) return mini->DisableMiniStore(false);
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance(); stars && stars->HandleBack()) return;
  if (Shown(challengeRewardPopup)) return ClaimChallangeReward();
  if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance(); pack && pack->PopupShown())
    return pack->CloseOfferPopup();
  if (dated_offers::CloseTopPopup()) return;
  if (OnFirstStreet() && Shown(SeasonalEventRewardPopup)) return ClaimSeasonalReward();
  // The first street's first words wait for their tap, not for the key.
  if (lessons::MapHoldsBack()) return;
  MainMenuState* title = MainMenuState::instance();
  if (title && Shown(title->notificationPopUp)) return title->DisableNotificationPopUp();
  if (title && Shown(title->textPopUp)) return title->DisableTextPopUp();
  // The quest panel answers the key itself, with its own sound, while it is open.
  DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  if (quests && (quests->isUIActive || Shown(quests->go_UnClaimedQuestUI))) return;
  Tap();
  if (title && LevelUpOnShow()) return title->DisableLevelUpScreen();
  LeaveToCityMap();
}

void LevelSelection::BackToCityMap() { OnClickLevelSelectionEvents(kRowCityMap); }
void LevelSelection::OpenKitchenUpgrades() { OnClickLevelSelectionEvents(kRowKitchen); }
void LevelSelection::OpenExteriorUpgrades() { OnClickLevelSelectionEvents(kRowExterior); }
void LevelSelection::OpenGoals() { OnClickLevelSelectionEvents(kRowGoals); }
void LevelSelection::OpenSettings() { OnClickLevelSelectionEvents(kRowSettings); }

// The curtain closes; with no level chosen its end opens the city map.
void LevelSelection::LeaveToCityMap() {
  Global::isGamePlayState = false;
  Global::loadCitySelectionState = true;
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
}

// The steps that point at a button of the row; any other lesson holds the row.
bool LevelSelection::RowOpenDuringLesson() {
  const OnBoarding* guide = OnBoarding::Instance();
  const int step = guide ? guide->currentBoardingID : defaultID;
  if (step == achievementTapOnMissionBtn) return !Global::isAchievementOnBoardingDone.Get();
  return step == missionTapHereMsg1 || step == tapHereForUpgrade || step == tapHereForExteriorUpgrade ||
         step == TapOnTheTrohpyToSeeYourQuests || step == TapOnTheTrophyToClaimYour1stQuest;
}

// The row of buttons under the board, one handler for all of them.
void LevelSelection::OnClickLevelSelectionEvents(int index) {
  DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  if (quests && !quests->isInputEnabled) return;
  MenuSystem* menu = MenuSystem::instance();
  if (!menu) return;
  if (MenuSystem::isBackDisabled) {
    // Only the quests' own opening, once, gets through a closing curtain.
    if (Global::autoEnableQuestPopup.Get()) {
      Global::autoEnableQuestPopup.Set(false);
      menu->changeState(StateID::AchievementState, true);
    }
    return;
  }
  const bool guided = TutorialStepRunning();
  if (guided && !RowOpenDuringLesson()) return;
  // A level-up refuses the row only while its popup is in view; one still waiting holds no tap.
  if (LevelUpOnShow()) return Refused();
  if (MainMenuState* title = MainMenuState::instance()) {
    if (Shown(title->notificationPopUp)) title->DisplayNotificationPopUp(false, "", "");
    if (Shown(title->textPopUp)) title->DisplayTextPopUp(false, "", false, 0);
  }
  if (!guided) Tap();
  PluginHalvorn* channel = PluginHalvorn::Instance();
  switch (index) {
    case kRowSettings:
      if (SettingScript* settings = menu->node().GetComponent<SettingScript>()) settings->SetEnabled(true);
      return;
    case kRowKitchen:
      if (channel) channel->Data_Event(ChannelStatistics::kKitchenScreen);
      lessons::KitchenButtonPressed();
      menu->changeState(StateID::UpgradeMenuState, false);
      return;
    case kRowCityMap:
      return LeaveToCityMap();
    case kRowGoals:
      return OpenGoalsFromRow();
    case kRowExterior:
      if (channel) channel->Data_Event(ChannelStatistics::kPeripheralsScreen);
      lessons::ExteriorButtonPressed();
      menu->changeState(StateID::ExteriorUpgradeState, false);
      return;
    default:
      return;
  }
}

namespace {
void QuestContext(std::string screen, bool firstTime) {
  Global::questSourceScreen = std::move(screen);
  Global::questFTUE = firstTime;
  Global::questNotification = false;
}
}  // namespace

// The goals screen, with where the quests' reports say it was opened from.
void LevelSelection::OpenGoalsFromRow() {
  const OnBoarding* guide = OnBoarding::Instance();
  const int step = guide && guide->onBoardingPlaying ? guide->currentBoardingID : defaultID;
  const bool questsOn = Global::shouldActivateQuestForPlayer.Get();
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::LevelSelectionState) {
    if (questsOn && Global::IsQuestActivatedOnBoardingDone.Get() && Global::IsQuestClaimedOnBoardingDone.Get())
      QuestContext("Level_Selection", false);
  } else if (LevelResultState* result = LevelResultState::instance();
             questsOn && result && Shown(result->resultScreen)) {
    QuestContext("Level_Result", false);
  }
  AchievementsState::OpenFromLevelSelection();
  // The quest lessons' taps on the goals button are the quests' first visit.
  if (questsOn && (step == TapOnTheTrohpyToSeeYourQuests || step == TapOnTheTrophyToClaimYour1stQuest))
    QuestContext("Level_Selection", true);
}

// ---------------------------------------------------------------------------
// The board.

// The street's name over the board, with the event series' after it.
void LevelSelection::WriteHeading() {
  const Board board = CurrentBoard();
  const std::string series = board == Board::kSeasonal    ? TitleLinks::Localize("seasonalEventName")
                             : board == Board::kChallenge ? TitleLinks::Localize("carnival1")
                                                          : std::string();
  SetText(heading, TitleLinks::Localize(MapTables::NameKey(Global::cityID)) + (series.empty() ? "" : " - " + series));
}

void LevelSelection::CheckLevelProgression() {
  const int city = Global::cityID;
  const Board board = CurrentBoard();
  const int levels = CityProgress::LevelsOn(city, board);
  const int next = CityProgress::NextToPlay(city, board);
  const bool seasonal = board == Board::kSeasonal;
  const bool challenge = board == Board::kChallenge;
  WriteHeading();
  SetShown(challengeBanner, challenge || seasonal);
  for (int i = 0; i < static_cast<int>(levelDetails.size()); ++i) {
    LevelDetails& slot = levelDetails[i];
    const bool onBoard = i < levels;
    SetShown(slot.node, onBoard);
    if (!onBoard) continue;
    const int stars = CityProgress::StarsOf(city, board, i);
    const bool open = CityProgress::IsOpen(city, board, i);
    if (seasonal) {
      // One sweet under each stop, coloured once the level is won.
      std::string_view face = !open ? kSeasonalLockedFace : stars > 0 ? kSeasonalClearedFace : kSeasonalNextFace;
      if (platform::UiImage* image = slot.face.Get()) kit::SetSprite(*image, face, kEventSheet);
      for (int s = 0; s < 3; ++s) {
        platform::UiImage* star = slot.starsAchieved[s].Get();
        if (!star) continue;
        star->node().SetActive(open && s == 1);
        kit::SetSprite(*star, stars > 0 ? kSeasonalCandyCol : kSeasonalCandyGrey, kEventSheet);
      }
      continue;
    }
    std::string_view face = !open ? kLockedFace : stars > 0 ? (challenge ? kChallengeFace : kClearedFace) : kNextFace;
    if (platform::UiImage* image = slot.face.Get()) kit::SetSprite(*image, face);
    for (int s = 0; s < 3; ++s) {
      if (platform::UiImage* star = slot.starsAchieved[s].Get()) {
        star->node().SetActive(open);
        kit::SetSprite(*star, kit::IconSprite(s < stars ? kit::Icon::kStar : kit::Icon::kStarUnlit));
      }
    }
  }
  SetItemUnlockUI(city, challenge || seasonal);
  DressBoard(city);
  if (platform::UiRect* glow = levelGlow.Get()) {
    glow->anchoredPosition = SlotPosition(next);
    // A won event series has no level left to point at; a finished street's board keeps its glow.
    glow->node().SetActive(board == Board::kNormal || CityProgress::LevelsWon(city, board) < levels);
  }
  // The next level to play; a board with its first level still to win starts the truck there.
  int& current = seasonal    ? Global::seasonalEventCurrentLevelNo
                 : challenge ? Global::challangeCurrentLevelNo[city]
                             : Global::currentLevelNo[city];
  int& upcoming = seasonal    ? Global::seasonalEventNextLevelNo
                  : challenge ? Global::challangeNextLevelNo[city]
                              : Global::nextLevelNo[city];
  if (CityProgress::StarsOf(city, board, next) == 0) {
    upcoming = next;
    if (next == 0) current = 0;
  }
  PlaceTruck();
  ScrollTo(next);
  ShowBoardTimer();
}

// The event board's ribbon: the time its series has left.
void LevelSelection::ShowBoardTimer() {
  const Board board = CurrentBoard();
  if (board == Board::kChallenge)
    SetText(levelSelectChallangerTimer, WeeklyChallenge::TimeLeftText(WeeklyChallenge::Now()));
  if (board == Board::kSeasonal) SetText(levelSelectChallangerTimer, SeasonalEventManager::TimeLeftText());
}

void LevelSelection::ScrollTo(int index) {
  platform::UiRect* grid = scrollGrid.Get();
  if (!grid) return;
  const float width = grid->sizeDelta.x;
  // The board's window is as wide as the canvas is on this screen (narrower on a squarer one).
  const platform::UiCanvas* canvas = grid->Canvas();
  const float shown = canvas && canvas->Size().x > 0 ? canvas->Size().x : 1280;
  if (CurrentBoard() != Board::kNormal) {
    const float target = -(SlotPosition(index).x - shown / 2);
    grid->anchoredPosition.x = std::clamp(target, std::min(0.f, shown - width), 0.f);
    return;
  }
  // The normal board opens on the designed page of the level; the space street's
  // pages end at its last played level.
  const int city = Global::cityID;
  const int levels = CityProgress::LevelsOn(city, Board::kNormal);
  const float used = std::min(width, SlotPosition(levels - 1).x + kFirstStopX);
  grid->anchoredPosition.x = level_map_scroll::BoardX(city, index, used, shown);
}

// ---------------------------------------------------------------------------
// Starting a level.

void LevelSelection::OnClickTruck() {
  const int city = Global::cityID;
  SelectLevel(CityProgress::NextToPlay(city, CurrentBoard()));
}

bool LevelSelection::SelectLevel(int levelNo) { return StartLevel(levelNo, true); }

bool LevelSelection::StartLevel(int levelNo, bool viaCurtain) {
  const int city = Global::cityID;
  const Board board = CurrentBoard();
  const bool demo = ServerDataHandler::OpenDemoLevel();
  if (board == Board::kChallenge && !MenuSystem::CheckInternetConnection()) {
    CitySelectionState::challengeOfflinePopupActive = true;
    if (MainMenuState* title = MainMenuState::instance()) {
      title->DisplayNotificationPopUp(true, TitleLinks::Localize("oops"),
                                      TitleLinks::Localize("onlineToParticipateInChallenge"));
    }
    return false;
  }
  if (!demo && (levelNo < 0 || (viaCurtain && MenuSystem::isBackDisabled))) return false;
  // Nothing is written for a level that cannot start: a locked one, or one past the board.
  if (!CityProgress::IsOpen(city, board, levelNo) || LevelUpOnShow()) {
    Refused();
    return false;
  }
  if (const OnBoarding* guide = OnBoarding::Instance(); guide && guide->onBoardingPlaying) {
    const int step = guide->currentBoardingID;
    const bool freed =
        (levelNo == 0 && step == LevelSelectionTapLevel1Again) || (levelNo == 1 && step == LevelSelectionTapLevel2);
    if (platform::UiScrollView* scroll = levelSelectionScrollRect.Get(); scroll && freed) scroll->SetEnabled(true);
  }
  lessons::LevelChosen(levelNo);
  ceshi = levelNo;
  MenuSystem::isLevelClicked = true;
  Global::noOfCustomersServedInCurrentLevel = 0;
  Global::tipEarnedInCurrentLevel = 0;
  if (InGameState* screen = InGameState::instance(); screen && screen->bgOverlay) screen->bgOverlay->SetActive(true);
  if (board == Board::kSeasonal) {
    Global::seasonalEventLevelNo = levelNo + 1;
  } else if (board == Board::kChallenge) {
    Global::challangeLevelNumber = levelNo + 1;
    GameManager::challangeLevelNumber = levelNo + city * Global::totalChallengeLevelsPerCity[city];
  } else {
    Global::levelNumber = levelNo + 1;
    Global::levelNoForAnalytics.Set(levelNo + 1);
    GameManager::levelNumber = levelNo + city * Global::totalLevelsPerCity[city];
    if (PluginHalvorn* channel = PluginHalvorn::Instance()) channel->Data_LevelBegin(GameManager::levelNumber);
  }
  Tap();
  Global::isGamePlayState = true;
  Global::loadDelay = static_cast<float>(platform::Time::realtimeSinceStartup());
  if (demo) return true;
  if (!viaCurtain) {
    platform::SceneManager::Load("City" + std::to_string(city + 1));
    return true;
  }
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
  // The chefs' events keep their own music up into their levels.
  const bool eventMusic = levelNo > 0 && board == Board::kNormal && PlayMode::Current().IsChefEvent();
  SoundManager* sound = SoundManager::Instance();
  if (sound && !eventMusic) sound->StartRoutine(sound->GraduallyReduceBGVol());
  return true;
}

void LevelSelection::SelectLevel_1() {
  LevelResultState* result = node().GetComponent<LevelResultState>();
  auto checkpoint = [result] {
    if (result) result->ReturnsTheCheckpoint();
  };
  GooglePlayServices::isLoadCalled = true;  // the progress goes up once the next level is under way
  if (GameManager::score < LevelData::levelTarget[0]) return checkpoint();  // the level was not passed
  if (Gate_number.Get() < Global::levelNumber) Gate_number.Set(Global::levelNumber);
  const int next = ceshi + 1;
  // The board ends at its last level: 15 in the events, 30 on the space street, 40 elsewhere.
  if (next >= CityProgress::LevelsOn(Global::cityID, CurrentBoard())) return checkpoint();
  StartLevel(next, false);
}

// ---------------------------------------------------------------------------
// The challenge's reward, paid here when the last challenge level was won.

void LevelSelection::CheckChallengeCompleted() {
  const int city = WeeklyChallenge::City();
  if (city < 0 || !Global::isChallengeEnabled[city]) return;
  std::optional<WeeklyChallenge::Reward> paid = WeeklyChallenge::PayIfWon(false);
  if (!paid) return;
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  SetText(challengeRewardCoinText, std::to_string(paid->coins));
  SetText(challengeRewardGemText, std::to_string(paid->gems));
  StartRoutine(EnableChallengeCompletedParticle());
}

// The cook-off won whole: its firework (once a scene), then its reward's popup.
platform::Routine LevelSelection::EnableChallengeCompletedParticle() {
  co_await platform::Seconds(0.5);
  if (!Global::isChallangeCompleted[Global::cityID]) co_return;
  if (!playParticleOnce) {
    StartFirework();
    co_await platform::Seconds(kFireworkSeconds);
    StopFirework();
  }
  SetShownWithParent(challengeRewardPopup, true);
}

void LevelSelection::StartFirework() {
  playParticleOnce = true;
  if (TruckPuff* firework = challengeCompletedParticle.Get()) {
    firework->node().SetActive(true);
    firework->Play();
  }
  TitleLinks::PlaySFX(SoundState::SFX_FIREWORK);
}

void LevelSelection::StopFirework() {
  if (TruckPuff* firework = challengeCompletedParticle.Get()) {
    firework->Stop();
    firework->node().SetActive(false);
  }
}

void LevelSelection::ClaimChallangeReward() {
  if (!Shown(challengeRewardPopup)) return;
  Tap();
  Invoke(&LevelSelection::DisableChallangeRewardPopup, 0.5);
}

void LevelSelection::DisableChallangeRewardPopup() {
  SetShownWithParent(challengeRewardPopup, false);
  Global::loadCitySelectionStateFromIngame = true;
  Global::isGamePlayState = false;
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
}

// The level map's twin of the city map's banner: only a trip that ended before now.
void LevelSelection::CheckForConverterTimerEnd() {
  if (!CoinToGemConverter::ReturnBannerDue(true)) {
    SetShown(partyBusBanner, false);
    return;
  }
  SetShown(partyBusBanner, true);
  CoinToGemConverter::SeenBannerKey.Set(true);
  Invoke(&LevelSelection::HidePartyBusBanner, 3);
}

void LevelSelection::HidePartyBusBanner() { SetShown(partyBusBanner, false); }
// ---------------------------------------------------------------------------
// The seasonal series, won whole: a firework, then its reward's popup.

// The firework plays once a scene; a popup left unclaimed comes back at the next visit without it.
platform::Routine LevelSelection::EnableSeasonalEventCompletedParticle() {
  co_await platform::Seconds(0.5);
  if (!Global::isSeasonalEventCompleted.Get()) co_return;
  if (!playParticleOnce) {
    StartFirework();
    co_await platform::Seconds(kFireworkSeconds);
    StopFirework();
  }
  EnableSeasonalEventRewardPopup();
}

void LevelSelection::EnableSeasonalEventRewardPopup() {
  if (!Global::isSeasonalEventCompleted.Get()) return;
  SetText(seasonalEventRewardCoinText, std::to_string(Global::seasonalEventCoinRewarded));
  SetText(seasonalEventRewardGemText, std::to_string(Global::seasonalEventGemRewarded));
  SetShownWithParent(SeasonalEventRewardPopup, true);
}

// The reward was paid with the last win; the popup only closes the series.
void LevelSelection::ClaimSeasonalReward() {
  if (!Global::isSeasonalEventCompleted.Get()) return;
  SeasonalEventManager::IsSeasonalEventClicked = 0;
  Tap();
  Global::isSeasonalEventCompleted.Set(false);
  Invoke(&LevelSelection::DisableSeasonalRewardPopup, 0.5);
}

void LevelSelection::DisableSeasonalRewardPopup() {
  SetShownWithParent(SeasonalEventRewardPopup, false);
  Global::loadCitySelectionStateFromIngame = true;
  Global::isGamePlayState = false;
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
}

}  // namespace kalvette
