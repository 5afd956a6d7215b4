#include "map/city_selection_state.h"
#include "services/pn_permission_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/analytics_manager.h"
#include "analytics/user_properties.h"
#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_event_system.h"
#include "events/super_chef_master.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "map/city_map_friends.h"
#include "map/city_map_opening.h"
#include "map/city_progress.h"
#include "map/map_tables.h"
#include "map/street_pictures.h"
#include "map/upgrade_marks.h"
#include "map/weekly_challenge.h"
#include "missions/new_mission_manager.h"
#include "offers/ad_manager.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/daily_reward_system.h"
#include "offers/dated_offers.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"
#include "quests/achievement_hooks.h"
#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "services/cust_support.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/ui_localize.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "startup/google_play_services.h"
#include "startup/session_handler.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/player_prefs_x.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_counters.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/stored_unlocks.h"
#include "store/mini_store_script.h"
#include "title/main_menu_state.h"
#include "title/owed_level_up.h"
#include "tutorial/city_map_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

void Tap() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP); }

// A seasonal popup goes with its parent and gives the map its canvas back.
void CloseSeasonalPopup(SeasonalEventManager& season, platform::Ref<platform::Node>& popup) {
  SetShownWithParent(popup, false);
  SetShownWithParent(season.CityMapCanvas, true);
}

void Refused() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE); }

void SetText(const platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

std::string Name(int city) { return TitleLinks::Localize(MapTables::NameKey(city)); }

bool Unlocked(int city) {
  return MapTables::Look(city).openFromStart ||
         (city >= 0 && city < Global::totalNumberOfCities && Global::citiesUnlocked[city]);
}

// A street's unlock sale halves both prices while its timer runs.
std::pair<int, int> UnlockPrice(int city) {
  const auto i = static_cast<std::size_t>(city);
  const bool sale = MapTables::Look(city).unlockSale && !Global::LocationDiscountStartTime.Get().empty() &&
                    !Global::IsLocationDiscountTimerExpired.Get();
  const int share = sale ? 2 : 1;
  return {Global::unlockCityCoinsRequired[i] / share, Global::unlockCityGemsRequired[i] / share};
}

// The street's first ingredients on a popup's pictures; a picture with none to show hides.
void ShowIngredients(const std::array<platform::Ref<platform::UiImage>, 2>& images, int city) {
  const auto ingredients = FirstIngredientPictures(city, images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    platform::UiImage* picture = images[i].Get();
    if (!picture) continue;
    if (i < ingredients.size()) picture->sprite = ingredients[i];
    picture->node().SetActive(i < ingredients.size());
  }
}

// Streets whose art is fetched on first use; the others ship with the game.
bool ArtIsDownloaded(int city) { return MapTables::IsStreet(city) && MapTables::Look(city).artDownloaded; }

// A share over nothing is not a number and counts as complete; one below nothing shows none.
float Share(float progress) { return std::isnan(progress) ? 1.f : std::clamp(progress, 0.f, 1.f); }
std::string Percent(float progress) { return std::to_string(static_cast<int>(Share(progress) * 100)) + "%"; }

// The street's missions that are done, of all it has.
float MissionShare(int city) {
  NewMissionManager::LoadMission(city);
  const auto& lists = NewMissionManager::_newMissionLIst;
  if (city < 0 || city >= static_cast<int>(lists.size()) || lists[static_cast<std::size_t>(city)].empty()) return 0;
  const auto& missions = lists[static_cast<std::size_t>(city)];
  const auto done = std::ranges::count_if(missions, [](const auto& m) { return m.isUnlocked || m.isClaimed; });
  return static_cast<float>(done) / static_cast<float>(missions.size());
}

constexpr std::array<int, 4> kStarRows = {3, 2, 1, 0};

int DailyBonus(int city, const CityProgress::Counts& counts) {
  return MapTables::DailyBonus(city, counts.byStars, Global::dailyEarningsFactorFromSwrve);
}

}  // namespace

void CitySelectionState::Awake() {
  stateID = StateID::CitySelectionState;
  SetEnabled(false);  // the per-frame work runs only while the map is current
  // The map reads its street progress from the store itself: a start without
  // the network never passes the login that loads it too.
  Global::LoadStarsAchievedPerLevel();
  Global::LoadCityDetails();
  Global::LoadChallengeCityDetails();
  Global::LoadDailyBonus();
  Global::LoadChallangeTimer();
  Global::LoadLevelBonusIndex();
  Global::LoadChallangedtimerEnd();
}

// ---------------------------------------------------------------------------
// Entering and leaving.

void CitySelectionState::OnEnter() {
  if (!std::exchange(enteredOnce_, true)) ShowLevelUpLeftPending();
  upgradeScreenFromMap = false;
  MenuSystem::isBackDisabled = false;
  Global::cityID = Global::TempCityID.Get();
  SetShownWithParent(menuHUD, true);
  SetShownWithParent(CityMapScreenCanvas, true);
  SetEnabled(true);
  exitValue = 0;
  SetShown(pressAgainToExit, false);
  // The map opens where the player last played, with the next street to buy when it fits beside it.
  PlaceOpening();
  ReportPlatformLoginOnce();
  PlayerExperience::CalculatePlayerExperience();
  CheckChallengeTrigger();
  CheckCities();
  ShowNavigationButton();  // after the cards: it falls back on the newest street bought
  CheckChallengeCompleted();
  ShowOnBoarding();
  // The map is never inside an event level.
  if (PlayMode::Current().IsChefEvent()) PlayMode::Enter(PlayModeKind::kCity);
  // A no-burn booster is bought for one event level's start, never for the street levels played after it.
  Global::isNoBurnBoosterOn = false;
  Global::isNoBurnBoosterOnForQuillo = false;
  if (SuperChefMaster* chef = SuperChefMaster::Instance()) chef->superChefUIHandler.tapped = false;
  if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) quillo->quilloEventUIHandler.tapped = false;
  if (chefEventChecks_) StopRoutine(chefEventChecks_);
  chefEventChecks_ = StartRoutine(CheckChefEvents());
  tourStarted_ = false;
  completionChecked_ = false;
  if (Global::cityID >= 0 && Global::cityID < MapTables::kStreets) {
    Global::allLevelComplete = Global::allLevelComplete || CityProgress::AllComplete(Global::cityID, false);
  }
  Invoke(&CitySelectionState::ShowAllLevelsCompletePopUp, 0.1);
  CheckWelcomeBackReward();
  if (MapTables::Look(Global::cityID).unlockSale) ShowLocationDiscount(Global::cityID);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  DailyQuestManager::SetQuestDataOnGameStart();
  AchievementHooks::CityMapEntered();
  // The seasonal levels are entered through the event's badge; the map's streets show their own boards.
  SeasonalEventManager::IsSeasonalEventClicked = 0;
  if (SeasonalEventManager* seasonal = SeasonalEventManager::instance()) seasonal->EvaluateSeasonalEvent();
  StarCollectEventSystem::TakePendingStars();
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance()) stars->CheckTriggerCondition();
  dated_offers::Check();
  DailyQuestManager::showQuestUIOnRefresh.Add(*this, &CitySelectionState::ShowQuestUIOnRefresh);
  Invoke(&CitySelectionState::OpenQuestsOnEntering, 0.25);
  // The daily reward calendar, online and once per entry until its day is collected.
  if (DailyRewardSystem* calendar = DailyRewardSystem::instance();
      calendar && MenuSystem::CheckInternetConnection() && !calendar->rewardRecieved) {
    calendar->StartCustom();
  }
  // After the calendar: its popup, once up, holds the casino's guide back until it is collected.
  ShowCruiseRoyaleOnBoarding();
  if (PNPermissionManager* pn = PNPermissionManager::Instance()) pn->CheckPnPermissionPopup(false);
  SetFriendsUI();
  // Last, as the entry chose its street for the map: the popup's Unlock buys the popup's street.
  if (const int city = std::exchange(unlockPopupAside_, -1); city >= 0 && !Unlocked(city)) {
    Global::cityID = city;
    ShowPopup(cityUnlockInfoObjects.cityLockedPopUp, true);
  }
}

// A level-up settled at start-up, or one whose popup the player quit on, is
// still owed: its popup is what clears the flag that holds the streets shut.
void CitySelectionState::ShowLevelUpLeftPending() {
  MainMenuState* title = MainMenuState::instance();
  if (!title || !Global::isPlayerLevelUp.Get() || Global::isShowingDailyReward) return;
  title->StartRoutine(title->ShowPlayerLevelUp());
}

void CitySelectionState::OnExit() {
  if (FacebookFriendDisplaySorter* friends = FacebookFriendDisplaySorter::instance()) friends->FoldIfFanned();
  DailyQuestManager::showQuestUIOnRefresh.Remove(*this, &CitySelectionState::ShowQuestUIOnRefresh);
  SetEnabled(false);
  CancelInvoke(&CitySelectionState::ResetExitValue);
  SetShown(pressAgainToExit, false);
  SetShownWithParent(CityMapScreenCanvas, false);
  if (Shown(allLevelsCompletedPopUp)) ShowPopup(allLevelsCompletedPopUp, false);
  // Its canvas sorts over the store's, where its want of coins leads: it waits, as it was, for the return.
  unlockPopupAside_ = Shown(cityUnlockInfoObjects.cityLockedPopUp) ? Global::cityID : -1;
  if (unlockPopupAside_ >= 0) SetShownWithParent(cityUnlockInfoObjects.cityLockedPopUp, false);
  // A check still waiting belongs to this visit: its popup would open over the next screen.
  if (chefEventChecks_) StopRoutine(std::exchange(chefEventChecks_, {}));
  // So does a locked card's answer: over the store its Unlock would take a tap meant for a pack.
  CancelInvoke(&CitySelectionState::ShowLockedCity);
  lockedTapCity_ = -1;
}

void CitySelectionState::Update() {
  if (MenuSystem::BackPressed() && !MenuSystem::isBackDisabled) {
    // A press that closed something is used up; only a press on a bare map asks to leave.
    if (!HandleBack()) {
      if (exitValue < 1) {
        exitValue = 1;
        if (SessionHandler* session = SessionHandler::instance()) session->SaveSessionData();
        Invoke(&CitySelectionState::ResetExitValue, kExitWindowSeconds);
        SetShown(pressAgainToExit, true);
      } else {
        CancelInvoke(&CitySelectionState::ResetExitValue);
        SetShown(pressAgainToExit, false);
        Invoke(&CitySelectionState::ExitGame, kExitDelaySeconds);
      }
    }
  }
  CountDown();
  CheckMapTours();
}

int CitySelectionState::NextToBuy() const {
  int next = 0;
  while (MapTables::IsStreet(next) && (Unlocked(next) || !Street::Of(next))) ++next;
  return MapTables::IsStreet(next) ? next : -1;
}

void CitySelectionState::ExitGame() { platform::Engine::RequestQuit(); }

void CitySelectionState::ResetExitValue() {
  exitValue = 0;
  SetShown(pressAgainToExit, false);
}

void CitySelectionState::ShowPopup(platform::Ref<platform::Node>& popup, bool show) {
  SetShownWithParent(popup, show);
  if (show) {
    exitValue = 0;
    SetShown(pressAgainToExit, false);
  }
}

bool CitySelectionState::HandleBack() {
  if (MenuSystem::isBackDisabled) return true;
  if (AdManager* ads = AdManager::instance(); ads && ads->NextAdPopupShown()) return ads->DisableCapTVAdPopup(), true;
  if (MiniStoreScript* mini = MiniStoreScript::instance(); mini && mini->IsOpen()) {
    MainMenuState* title = MainMenuState::instance();
    if (title && Shown(title->notificationPopUp)) return title->DisableNotificationPopUp(), true;
    return mini->DisableMiniStore(false), true;
  }
  if (CloseChefEventPopup()) return true;
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance(); stars && stars->HandleBack()) return true;
  MainMenuState* title = MainMenuState::instance();
  struct Entry {
    bool open;
    std::function<void()> close;
  };
  DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  DailyRewardSystem* calendar = DailyRewardSystem::instance();
  PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance();
  ResturantUnlockOfferScript* streetOffer = ResturantUnlockOfferScript::Instance();
  SeasonalEventManager* season = SeasonalEventManager::instance();
  const Entry entries[] = {
      {calendar && calendar->PopupShown(), [calendar] { calendar->ClaimAmount(); }},
      {pack && pack->PopupShown(), [pack] { pack->CloseOfferPopup(); }},
      {streetOffer && streetOffer->PopupShown(), [streetOffer] { streetOffer->ClosePOPup(); }},
      {dated_offers::AnyPopupShown(), [] { dated_offers::CloseTopPopup(); }},
      {quests && (quests->isUIActive || Shown(quests->go_UnClaimedQuestUI)), [quests] { quests->OnBack(); }},
      {Shown(challenge.reward), [this] { ClickOnChallengeRewardPopUp(); }},
      {Shown(rewards.customerSupportPopup), [this] { DisableCustomerSupportPopup(); }},
      // The gift is claimed; the press is used up so that it does not also ask to leave.
      {Shown(rewards.welcomeBackRewardPopUp), [this] { OnClickClaimWelcomeBackReward(); }},
      {Shown(challenge.announcement), [this] { CloseCarnivalAnnouncementPopup(); }},
      {season && Shown(season->seasonalEventAnnouncementPopUp1),
       [season] { CloseSeasonalPopup(*season, season->seasonalEventAnnouncementPopUp1); }},
      {season && Shown(season->HalloweenParticipatePopup),
       [season] { CloseSeasonalPopup(*season, season->HalloweenParticipatePopup); }},
      {season && Shown(season->EventEndPopUp), [season] { CloseSeasonalPopup(*season, season->EventEndPopUp); }},
      {Shown(challenge.over), [this] { closeChallengeOverPopUp(); }},
      // A lesson step on the map takes the key as its tap.
      {TutorialStepRunning(), [] { Global::isTapped = true; }},
      {title && (Shown(title->playerLevelUpScreen) || Shown(title->newCityUnlockLevelUpScreen)),
       [title] {
         Tap();
         title->DisableLevelUpScreen();
       }},
      {Shown(allLevelsCompletedPopUp), [this] { DisableAllLevelComplete(); }},
      {title && Shown(title->notificationPopUp), [title] { title->DisableNotificationPopUp(); }},
      {title && Shown(title->textPopUp), [title] { title->DisableTextPopUp(); }},
      {Shown(challenge.participate), [this] { closechallangeModepopup(); }},
      {Shown(stats.levelRewardPopUp), [this] { OnClickCloseHelpPopUp(); }},
      {Shown(cruise.cruiseRoyaleInfoPopUp), [this] { OnClickCloseCruiseRoyale(); }},
      {Shown(stats.statScreen),
       [this] {
         Tap();
         HideStatScreen();
       }},
      {Shown(cityNotUnlockedPopUp) || Shown(cityUnlockInfoObjects.cityLockedPopUp),
       [this] { OnClickCloseCityNotUnlockedPopUp(); }},
      {Game::instance() && Game::instance()->downloadCityPopup && Game::instance()->downloadCityPopup->IsShown(),
       [] {
         Tap();
         Game::instance()->downloadCityPopup->OnClickCancel();
       }},
  };
  for (const Entry& entry : entries) {
    if (!entry.open) continue;
    entry.close();
    return true;
  }
  return CloseLauncherPanel();
}

bool CitySelectionState::IsAnyPopUpActive() const {
  // A locked card's unlock popup counts from the tap: a panel opening in the moment before it answers
  // would lie under it, and a tap on that panel's button would reach the popup's unlock button.
  if (IsInvoking(&CitySelectionState::ShowLockedCity)) return false;
  MainMenuState* title = MainMenuState::instance();
  const bool titlePopup = title && (Shown(title->notificationPopUp) || Shown(title->textPopUp) ||
                                    Shown(title->playerLevelUpScreen) || Shown(title->newCityUnlockLevelUpScreen));
  return !(titlePopup || Shown(allLevelsCompletedPopUp) || Shown(challenge.announcement) || Shown(challenge.reward) ||
           Shown(challenge.over) || Shown(challenge.participate) || Shown(stats.statScreen) ||
           Shown(cityNotUnlockedPopUp) || Shown(cityUnlockInfoObjects.cityLockedPopUp) ||
           Shown(rewards.welcomeBackRewardPopUp) || Shown(rewards.freshUserGemRewardPopup) ||
           Shown(rewards.dataLossRewardPopUp) || Shown(rewards.customerSupportPopup) || LauncherPanelShown());
}

// ---------------------------------------------------------------------------
// The cards.

void CitySelectionState::CheckCities() {
  const int level = PlayerExperience::PL();
  for (int c = 0; c < static_cast<int>(cities.size()); ++c) {
    CityCard& card = cities[c];
    const bool open = Unlocked(c);
    SetShown(card.itemUnlocked, open);
    SetShown(card.itemLocked, !open);
    SetText(card.nameText, Name(c));
    const CityProgress::Counts counts = CityProgress::Count(c);
    SetText(card.allStarsAchievedText, std::to_string(counts.stars) + "/" + std::to_string(MapTables::MaxStars(c)));
    SetText(card.totalLevelsText,
            std::to_string(counts.levelsWithStars) + "/" + std::to_string(MapTables::LevelsIn(c)));
    const int needed = Global::unlockCityExperienceLevel[c];
    // A street whose kitchen is not built sells nothing, whatever the player's level.
    SetText(card.lockText, !Street::Of(c)    ? TitleLinks::Localize("mapComingSoonTitle")
                           : level >= needed ? TitleLinks::Localize("forSale")
                                             : TitleLinks::Localize("mapLevelShort") + " " + std::to_string(needed));
    SetShown(card.cityHighlight, c == Global::LatestUnlockedCityID.Get());
    // While the seasonal event runs, its own button stands for the challenges.
    SetShown(card.challangeButton, WeeklyChallenge::IsOpen(c) && !WeeklyChallenge::BoughtIn(c) &&
                                       Global::isCarnivalChallengeOn && !SeasonalEventManager::isSeasonalEventRunning);
  }
  Global::latestCityUnlocked = Global::LatestUnlockedCityID.Get() + 1;
}

void CitySelectionState::OnSelectCity(int city) {
  TellToursOfCity(city);
  if (MenuSystem::isBackDisabled || !MapTables::IsStreet(city) || !lessons::CityCardAllowed(city)) return;
  if (Unlocked(city)) {
    isPlayButtonClicked = true;
    SetStatScreen(city);
    return;
  }
  // A locked card answers after a moment, with the refused sound, by its unlock popup.
  lockedTapCity_ = city;
  Invoke(&CitySelectionState::ShowLockedCity, kLockedTapDelay);
}

void CitySelectionState::ShowLockedCity() {
  if (lockedTapCity_ < 0 || MenuSystem::isBackDisabled) return;
  Refused();
  Global::cityID = lockedTapCity_;
  lockedTapCity_ = -1;
  OnClickStatPlayButton();
}

void CitySelectionState::SetStatScreen(int city) {
  if (MenuSystem::isBackDisabled) return;
  if (!Unlocked(city)) return Refused();
  Global::cityID = city;
  Global::TempCityID.Set(city);
  Global::locationNoForAnalytics.Set(city + 1);
  Tap();
  if (statScreenWait_) StopRoutine(std::exchange(statScreenWait_, {}));
  if (ArtIsDownloaded(city)) {
    if (Game* game = Game::instance()) game->StartRoutine(game->LoadCityImages(city));
  }
  // A street whose art comes as a bundle opens its panel once the bundle is in: the
  // download popup stands over the map until then, and goes when the panel comes.
  if (ArtIsDownloaded(city) && !Game::myBundle[static_cast<std::size_t>(city)]) {
    statScreenWait_ = StartRoutine(DisplayStatScreenWhenArtIsIn(city));
    return;
  }
  DisplayStatScreen(city);
}

platform::Routine CitySelectionState::DisplayStatScreenWhenArtIsIn(int city) {
  co_await platform::Until([city] { return Game::myBundle[static_cast<std::size_t>(city)] != nullptr; });
  statScreenWait_ = {};
  if (Game* game = Game::instance()) {
    if (CityDownloadPopup* popup = game->downloadCityPopup.Get(); popup && popup->IsShown()) popup->Hide();
  }
  DisplayStatScreen(city);
}

void CitySelectionState::DisplayStatScreen(int city) {
  if (ChallengeNeedsNetwork(city)) return;
  RefreshStatScreen(city);
  ShowPopup(stats.statScreen, true);
  lessons::StatScreenShown(city, Shown(stats.dailyBonusClaimButton));
}

void CitySelectionState::RefreshStatScreen(int city) {
  SetText(stats.heading, Name(city));
  ShowIngredients(stats.ingredientImages, city);
  const CityProgress::Counts counts = CityProgress::Count(city);
  const int levels = MapTables::LevelsIn(city);
  for (int i = 0; i < 4; ++i) {
    const int n = counts.byStars[kStarRows[i]];
    if (platform::UiImage* bar = stats.starBars[i].Get()) bar->fillAmount = levels ? float(n) / float(levels) : 0.f;
    SetText(stats.starTexts[i], std::to_string(n));
  }
  SetText(stats.levelCompletedText, std::to_string(counts.levelsWithStars) + "/" + std::to_string(levels));
  Global::latestLevelUnlocked[city] = counts.levelsWithStars + 1;
  UpgradeManager::CalculateProgressForAll();
  UpgradeManager::CalculateUpgradeAffected();
  if (platform::UiImage* bar = stats.kitchenBar.Get())
    bar->fillAmount = Share(UpgradeManager::currentFoodUpgradeProgress);
  SetText(stats.kitchenText, Percent(UpgradeManager::currentFoodUpgradeProgress));
  if (platform::UiImage* bar = stats.exteriorBar.Get())
    bar->fillAmount = Share(UpgradeManager::interiorCurrentUpgradeProgress);
  SetText(stats.exteriorText, Percent(UpgradeManager::interiorCurrentUpgradeProgress));
  CustomAchievementsManager::LoadCustomAchievements();
  const std::array<float, StatScreen::kShares> shares = {UpgradeManager::currentPriceIncreasedProgress,
                                                         UpgradeManager::currentTimeDecreasedProgress,
                                                         MissionShare(city),
                                                         CustomAchievementsManager::achievementCompletedProgress,
                                                         UpgradeManager::currentExtraCustomerProgress,
                                                         UpgradeManager::currentWaitTimeProgress,
                                                         UpgradeManager::currentTipTimeProgress,
                                                         UpgradeManager::currentTipAmountProgress};
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (platform::UiImage* bar = stats.shareBars[i].Get()) bar->fillAmount = Share(shares[i]);
    SetText(stats.shareTexts[i], Percent(shares[i]));
  }
  const bool buttons = upgrade_marks::StatButtonsShown(city);
  SetShown(stats.kitchenButton, buttons && upgrade_marks::KitchenLeft(city));
  SetShown(stats.kitchenMark, upgrade_marks::StatKitchenMark(city));
  SetShown(stats.exteriorButton, buttons && upgrade_marks::ExteriorLeft(city));
  SetShown(stats.exteriorMark, upgrade_marks::StatExteriorMark(city));
  // Opening the screen settles every street's countdown afresh; only the shown one runs.
  for (std::size_t i = 0; i < isDailyBonustimerstarted.size(); ++i) {
    if (!isDailyBonustimerstarted[i]) continue;
    isDailyBonustimerstarted[i] = false;
    if (i < isDailyBonustimerRunning.size()) isDailyBonustimerRunning[i] = false;
  }
  Global::LoadDailyBonus();
  Global::dailyBonusAmount[static_cast<std::size_t>(city)] = DailyBonus(city, counts);
  ShowDailyBonus(city, Global::dailyBonusAmount[static_cast<std::size_t>(city)]);
  FillChallengePanel(city);
}

// The challenge panel's pictures: the events' art, its ribbon and the feast's sweets.
constexpr std::string_view kEventArt = "events";
constexpr std::string_view kSeasonalHeader = "SeasonalStatHeader";
constexpr std::string_view kCookOffHeader = "CarnivalStatHeader";
constexpr std::string_view kSeasonalStar = "SeasonalCandy";
constexpr std::string_view kSeasonalStarGrey = "SeasonalCandyGrey";

// The seasonal event chosen on the map, or the street's bought-in cook-off
// reached by its own way (not by the street's card): either holds the stat
// screen's challenge panel.
bool CitySelectionState::SeasonalChosen() {
  return SeasonalEventManager::isSeasonalEventRunning && SeasonalEventManager::IsSeasonalEventClicked == 1;
}

bool CitySelectionState::ChallengePanelDue(int city) { return WeeklyChallenge::BoardShown(city) || SeasonalChosen(); }

// The challenge panel: the event's name, its fifteen-star road, its reward and its countdown.
void CitySelectionState::FillChallengePanel(int city) {
  const bool seasonal = SeasonalChosen();
  SetShown(stats.challangestatScreen, ChallengePanelDue(city));
  if (!ChallengePanelDue(city)) return;
  // The label keeps its key for a change of language.
  if (platform::UiLabel* title = stats.challengeTitle.Get()) {
    if (auto* key = title->node().GetComponent<UiLocalize>()) {
      key->key = seasonal ? "seasonalEventName" : "carnival1";
      key->Display();
    }
  }
  const CityProgress::Board board = seasonal ? CityProgress::Board::kSeasonal : CityProgress::Board::kChallenge;
  if (seasonal) {
    Global::LoadEventStarsAchievedPerLevel();
  }
  // The feast has its own ribbon and, for the road's stars, the sweets its levels win.
  if (platform::UiImage* header = stats.challengeHeader.Get())
    kit::SetSprite(*header, seasonal ? kSeasonalHeader : kCookOffHeader, kEventArt);
  int won = 0;
  for (int i = 0; i < static_cast<int>(stats.challengeRoad.size()); ++i) {
    if (platform::UiImage* star = stats.challengeRoad[i].Get()) {
      const bool lit = CityProgress::StarsOf(city, board, i) > 0;
      won += lit ? 1 : 0;
      if (seasonal) {
        kit::SetSprite(*star, lit ? kSeasonalStar : kSeasonalStarGrey, kEventArt);
      } else {
        kit::SetSprite(*star, kit::IconSprite(lit ? kit::Icon::kStar : kit::Icon::kStarUnlit));
      }
    }
  }
  if (!seasonal) won = CityProgress::ChallengeLevelsWon(city);
  SetText(stats.completeLevelstext, std::to_string(won) + "/15");
  const WeeklyChallenge::Reward reward =
      seasonal ? WeeklyChallenge::Reward{SeasonalEventManager::kCoinReward, SeasonalEventManager::kGemReward}
               : WeeklyChallenge::RewardOf(city);
  SetText(stats.coinReward, std::to_string(reward.coins));
  SetText(stats.gemReward, std::to_string(reward.gems));
  ShowChallengeTimes();
}

// Offline, a challenge or the seasonal event cannot be played: the map says so in place of the screen.
bool CitySelectionState::ChallengeNeedsNetwork(int city) {
  if (!ChallengePanelDue(city) || MenuSystem::CheckInternetConnection()) return false;
  challengeOfflinePopupActive = true;
  if (MainMenuState* title = MainMenuState::instance()) {
    title->DisplayNotificationPopUp(true, TitleLinks::Localize("oops"),
                                    TitleLinks::Localize("onlineToParticipateInChallenge"));
  }
  return true;
}

void CitySelectionState::HideStatScreen() {
  lessons::StatScreenClosed();
  ShowPopup(stats.statScreen, false);
  SetShownWithParent(CityMapScreenCanvas, true);
  Global::invokedFromState = "CitySelectionScreen";
  Global::nextAction = "GoBackToCitySelection";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::location_stat_screen_shown);
}

void CitySelectionState::OnClickStatPlayButton() {
  const int city = Global::cityID;
  if (!MapTables::IsStreet(city)) return;
  if (!Global::isSuperChefGameMode && !Global::isQuilloEventGameMode && Shown(stats.statScreen) &&
      ChallengePanelDue(city) && !MenuSystem::CheckInternetConnection()) {
    HideStatScreen();
    ChallengeNeedsNetwork(city);
    return;
  }
  lessons::StatPlayPressed(city);
  Global::previousSceneName = "MainMenu";
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  if (!Street::Of(city)) {
    // The street's kitchen is not built yet: say so, and sell nothing.
    HideStatScreen();
    ShowComingSoon();
    return;
  }
  if (Unlocked(city)) {
    ChangeCity(city);
    // The first street's way in is reported as the stat screen's choice; the others' are not.
    if (Street::Of(city)->FirstRoad()) {
      Global::nextAction = "GoToLevelSelection";
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::location_stat_screen_shown);
    }
    return;
  }
  OpenUnlockPopup(city);
}

void CitySelectionState::OpenUnlockPopup(int city) {
  UnlockPopup& u = cityUnlockInfoObjects;
  SetText(u.cityName, Name(city));
  SetText(u.cityInfo, TitleLinks::Localize(MapTables::Look(city).aboutKey));
  SetText(u.coinsForUnlock, std::to_string(Global::unlockCityCoinsRequired[city]));
  SetText(u.gemsForUnlock, std::to_string(Global::unlockCityGemsRequired[city]));
  const bool levelReached = PlayerExperience::PL() >= Global::unlockCityExperienceLevel[city];
  SetShown(u.unlockGreen, levelReached);
  SetShown(u.unlockGray, !levelReached);
  SetText(u.unlockInfoText, levelReached ? ""
                                         : TitleLinks::Localize("reqExpLvl") + " " +
                                               std::to_string(Global::unlockCityExperienceLevel[city]) + "\n " +
                                               TitleLinks::Localize("toUnlock"));
  // A street whose art ships with the game says it needs no download.
  const MapTables::StreetLook& look = MapTables::Look(city);
  SetText(u.downloadingText, look.artDownloaded
                                 ? Localization::ReplaceLocalize("mapDownloadSize", "XX", look.downloadSize)
                                 : TitleLinks::Localize("mapDownloadNone"));
  if (platform::UiImage* dish = u.dishImage.Get()) kit::SetSprite(*dish, "StreetDish" + std::to_string(city));
  ShowIngredients(u.ingredientImages, city);
  const bool onSale =
      look.unlockSale && !Global::LocationDiscountStartTime.Get().empty() && Global::isDiscountAvailableForCity;
  SetShown(rewards.cityUnlockPopUpDiscountTimerObject, onSale);
  if (onSale) SetText(rewards.cityUnlockPopUpDiscountTimer, SaleTimeLeftText());
  ShowPopup(u.cityLockedPopUp, true);
}

void CitySelectionState::OnClickUnlockCityButton() {
  const int city = Global::cityID;
  if (!MapTables::IsStreet(city) || Unlocked(city) || !Street::Of(city)) return;
  if (PlayerExperience::PL() < Global::unlockCityExperienceLevel[city]) return Refused();
  const auto [coins, gems] = UnlockPrice(city);
  if (GameManager::TC() < coins || GameManager::TG() < gems) return Shortage(GameManager::TC() < coins);
  GooglePlayServices::isLoadCalled = true;  // the bought street goes up with the next save
  int owned = 0;
  for (int c = 0; c < Global::totalNumberOfCities; ++c) owned += Global::citiesUnlocked[c] ? 1 : 0;
  AnalyticsManager::SendSwrveUserProperties(SwrveUserProperties::total_locations_bought, std::to_string(owned));
  CustSupport::isCityUnlockedUsingCustomerSupport = false;
  Global::citiesUnlocked[city] = true;
  Global::LatestUnlockedCityID.Set(city);
  GameManager::SetTC(GameManager::TC() - coins);
  GameManager::SetTG(GameManager::TG() - gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::totalCoinsSpent.Set(Global::totalCoinsSpent.Get() + coins);
  Global::totalGemsSpent.Set(Global::totalGemsSpent.Get() + gems);
  ReportStreetBought(city, coins, gems);
  AchievementHooks::CityBought();
  Global::SaveCityDetails();
  CheckCities();
  ShowPopup(cityUnlockInfoObjects.cityLockedPopUp, false);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  Global::allLevelComplete = false;
  WeeklyChallenge::ChooseCity();
  SetStatScreen(city);
  RecheckStreetOffer();
}

void CitySelectionState::ReportStreetBought(int city, int coins, int gems) {
  Global::sinkType = "Location Unlock";
  Global::pcSunk = std::to_string(gems);
  Global::gcSunk = std::to_string(coins);
  Global::gcSunkDouble = coins;
  Global::pcSunkDouble = gems;
  Global::upgradeName = MapTables::AnalyticsName(city);
  Global::itemCurrentUpgradeLevel = 0;
  Global::currencySunkNameForSwrve = "location_unlock." + AnalyticsManager::GetCityNameBasedOnID(city);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sunk);
}

// The street offer looks again at what to sell when a street was bought or could not be.
void CitySelectionState::RecheckStreetOffer() {
  if (platform::Node* holder = platform::FindNode("Canvas_ResturantOffer")) {
    if (auto* offer = holder->GetComponentInChildren<ResturantUnlockOfferScript>(true)) offer->StartCheck();
  }
}

// The message offers the store on the tab of what is short, as the cook-off's does.
void CitySelectionState::Shortage(bool coinsShort) {
  storeID = coinsShort ? 0 : 1;
  Refused();
  RecheckStreetOffer();
  if (MainMenuState* title = MainMenuState::instance()) {
    title->DisplayTextPopUp(true, TitleLinks::Localize(coinsShort ? "notEnoughCoins" : "notEnoughGems"), true, 0);
  }
  SetShown(storeOkButton, true);
}

void CitySelectionState::OnClickCloseCityNotUnlockedPopUp() {
  Tap();
  ShowPopup(cityNotUnlockedPopUp, false);
  ShowPopup(cityUnlockInfoObjects.cityLockedPopUp, false);
  SetShownWithParent(CityMapScreenCanvas, true);
  if (std::exchange(Global::allLevelComplete, false)) ShowCruiseRoyaleOnBoarding();
}

void CitySelectionState::ChangeCity(int city) {
  if (LevelUpOnShow()) return Refused();
  if (MenuSystem::isBackDisabled) return;
  MenuSystem* menu = MenuSystem::instance();
  if (!menu) return;
  Tap();
  HideStatScreen();
  Global::cityID = city;
  Global::TempCityID.Set(city);
  Global::LatestPlayedCityID.Set(city);
  // The level map lives in the street's scene: the curtain's end opens it there.
  Global::loadLevelSelectionScreen = true;
  Global::loadCitySelectionState = false;
  Global::loadInteriorUpgradeScreen = false;
  Global::loadExteriorUpgradeScreen = false;
  menu->CloudStateTransition(0);
  menu->changeState(StateID::LevelSelectionState, false);
}

void CitySelectionState::OpenCareer() {
  if (MenuSystem::isBackDisabled) return;
  Tap();
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::CareerState, true);
}

void CitySelectionState::LoadInteriorUpgradeScreen() {
  if (MenuSystem::isBackDisabled || !Street::Of(Global::cityID)) return;
  HideStatScreen();
  Global::previousSceneName = "MainMenu";
  upgradeScreenFromMap = true;
  Global::loadInteriorUpgradeScreen = true;
  Global::loadExteriorUpgradeScreen = Global::loadLevelSelectionScreen = Global::loadCitySelectionState = false;
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
}

void CitySelectionState::LoadExteriorUpgradeScreen() {
  if (MenuSystem::isBackDisabled || !Street::Of(Global::cityID)) return;
  Tap();
  HideStatScreen();
  Global::previousSceneName = "MainMenu";
  upgradeScreenFromMap = true;
  Global::loadExteriorUpgradeScreen = true;
  Global::loadInteriorUpgradeScreen = Global::loadLevelSelectionScreen = Global::loadCitySelectionState = false;
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
}

// ---------------------------------------------------------------------------
// The all-levels-complete popup: once when every level has a star, once more
// when every level has three.

void CitySelectionState::ShowAllLevelsCompletePopUp() {
  const int city = Global::cityID;
  completionChecked_ = true;
  // It waits behind a daily reward, a level-up and a guide step; the next
  // entry to the map, or the next message closed there, asks again.
  if (!Global::allLevelComplete || Global::isShowingDailyReward || Global::isPlayerLevelUp.Get() ||
      TutorialStepRunning() || !MapTables::IsStreet(city))
    return;
  if (!CityProgress::AllComplete(city, false)) return;
  ReportCityCompletedOnce(city);
  const bool allThree = CityProgress::AllComplete(city, true);
  std::string key;
  if (!Global::lastLevelPopUpShowedPerCity[city] && !allThree) {
    key = MapTables::Look(city).allLevelsKey;
    Global::lastLevelPopUpShowedPerCity[city] = true;
  } else if (!Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[city] && allThree) {
    key = MapTables::Look(city).allStarsKey;
    Global::lastLevelPopUpShowedPerCity[city] = true;
    Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[city] = true;
  } else {
    return;
  }
  std::string text = TitleLinks::Localize(key);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, Name(city));
  SetText(allLevelsCompletePopUpText, text);
  ShowPopup(allLevelsCompletedPopUp, true);
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();
  TitleLinks::PlaySFX(SoundState::SFX_GREAT_WIN);
  TitleLinks::PlaySFX(SoundState::SFX_FIREWORK);
}

// The street's one-time "completed" segment. The segment table has no entries
// for the last two streets, so they keep their mark in a flag of their own.
void CitySelectionState::ReportCityCompletedOnce(int city) {
  const int entry = MapTables::Look(city).completedSegment;
  const bool inTable = entry >= 0 && entry < static_cast<int>(Global::seg_container.size());
  const std::string ownFlag = "SegCityCompleted" + std::to_string(city + 1);
  if (inTable ? Global::seg_container[static_cast<std::size_t>(entry)] : PlayerPrefsX::GetBool(ownFlag)) return;
  if (inTable) {
    Global::seg_container[static_cast<std::size_t>(entry)] = true;
    Global::seg_temp_container[static_cast<std::size_t>(entry)] = true;
  } else {
    PlayerPrefsX::SetBool(ownFlag, true);
  }
  const int first = static_cast<int>(AnalyticsEventName::Seg_city_completed_1);
  AnalyticsManager::SendAnalyticsEvent(static_cast<AnalyticsEventName>(first + city));
}

void CitySelectionState::DisableAllLevelComplete() {
  Tap();
  if (Shown(allLevelsCompletedPopUp)) {
    ShowPopup(allLevelsCompletedPopUp, false);
    SetShownWithParent(CityMapScreenCanvas, true);
    Global::SaveCityDetails();
  }
  Global::allLevelComplete = false;
  ShowCruiseRoyaleOnBoarding();
}

// The bus is back when its trip ended at or before the game clock's time: the
// banner shows once for that trip.
void CitySelectionState::CheckForConverterTimerEnd() {
  if (!CoinToGemConverter::ReturnBannerDue(false)) {
    SetShown(partyBusBanner, false);
    return;
  }
  SetShown(partyBusBanner, true);
  CoinToGemConverter::SeenBannerKey.Set(true);
  TitleLinks::PlaySFX(SoundState::SFX_BUS_START);
  Invoke(&CitySelectionState::HidePartyBusBanner, 3);
}

void CitySelectionState::HidePartyBusBanner() { SetShown(partyBusBanner, false); }

}  // namespace kalvette
