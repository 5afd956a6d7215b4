#include "level/level_result_state.h"

#include "analytics/analytics_manager.h"
#include "analytics/player_wallet.h"
#include "analytics/swrve_manager.h"
#include "channel/plugin_halvorn.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_event_system.h"
#include "events/super_chef_master.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/level_result_reports.h"
#include "level/level_result_rules.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "level/result_popup_line.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "missions/mission_system_manager.h"
#include "offers/ad_manager.h"
#include "offers/persistent_starter_pack_system.h"
#include "platform/input.h"
#include "platform/world.h"
#include "quests/achievement_hooks.h"
#include "quests/daily_quest_level_reports.h"
#include "quests/gp_achievement_manager.h"
#include "save/cloud_data_manager.h"
#include "services/rateus_manager.h"
#include "shell/arabic_shaper.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/widgets/popup.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/stored_settings.h"
#include "state/stored_unlocks.h"
#include "title/main_menu_state.h"
#include "title/owed_level_up.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "tutorial/screen_lessons.h"
#include "tutorial/talks.h"

namespace kalvette {

void ShowResultAmount(platform::Ref<platform::UiLabel> LevelResultState::* label, int amount) {
  LevelResultState* result = LevelResultState::instance();
  if (!result) return;
  if (platform::UiLabel* text = (result->*label).Get()) text->text = std::to_string(amount);
}
namespace {

bool Shown(const platform::Ref<platform::Node>& n) { return n && n->ActiveInHierarchy(); }
// Whether the level lit a star or ticket: the level screen's HUD that holds it
// is already hidden when the result screen opens.
bool Lit(const platform::Ref<platform::Node>& n) { return n && n->ActiveSelf(); }
void Show(const platform::Ref<platform::Node>& n, bool on) {
  if (n) n->SetActive(on);
}
void ShowWithParent(const platform::Ref<platform::Node>& n, bool on) {
  if (!n) return;
  if (platform::Node* p = n->Parent()) p->SetActive(on);
  n->SetActive(on);
}
void Play(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

// The street's last campaign level.
int LastLevel() {
  const int city = Global::cityID;
  return MapTables::PlaysShortBoard(city) ? MapTables::LevelsIn(city) : Global::totalLevelsPerCity[city];
}

bool ChallengePlay() { return PlayMode::Current().Is(PlayModeKind::kChallenge); }
bool SeasonalPlay() { return PlayMode::Current().Is(PlayModeKind::kSeasonal); }
bool TicketMode() { return PlayMode::Current().Tickets(); }

// The empty star or ticket slots of a failed level.
constexpr platform::Color kFailedSlot{0.95f, 0.45f, 0.4f, 1};

}  // namespace

void LevelResultState::Awake() {
  const PluginHalvorn* channel = PluginHalvorn::Instance();
  if (!channel || !channel->IsPlayAd) {
    Show(Advertising_Button, false);
    Show(Advertising_Button_Greay, false);
  }
  platform::Instance<LevelResultState>::Set(this);
  stateID = StateID::LevelResultState;
  SetEnabled(false);
}

// The bonus bubble is a word in passing: a touch anywhere else on the screen puts it away, so it never
// stays over the rows the player goes on to read.
void LevelResultState::CloseBonusHelpOnTouchElsewhere() {
  if (!platform::Input::PointerDown() || !Shown(bonusInfoPopup)) return;
  const glm::vec2 at = platform::Input::PointerPosition();
  for (const platform::Ref<platform::Node>& own : {bonusInfoPopup, bonusHelpButton}) {
    const auto* rect = own ? own->GetComponent<platform::UiRect>() : nullptr;
    if (!rect) continue;
    const glm::vec4 r = rect->ScreenRect();
    if (at.x >= r.x && at.x <= r.x + r.z && at.y >= r.y && at.y <= r.y + r.w) return;
  }
  Show(bonusInfoPopup, false);
}

// A level-up that a lesson or an event's popup held back when its experience landed shows as soon as the
// result is free again, so the player's next tap on an exit is not spent on bringing it up.
void LevelResultState::ShowHeldLevelUp() {
  if (!Global::isPlayerLevelUp.Get() || !Shown(buttonsParent) || MenuSystem::isBackDisabled) return;
  if (TutorialStepRunning() || LevelUpOnShow() || result_popups::Busy()) return;
  if (const LevelReselection* talks = LevelReselection::instance(); talks && (talks->IsOpen() || talks->PopupAbove()))
    return;
  if (MainMenuState* title = MainMenuState::instance()) title->StartRoutine(title->ShowPlayerLevelUp());
}

void LevelResultState::Update() {
  if (MenuSystem::BackPressed()) OnBack();
  CloseBonusHelpOnTouchElsewhere();
  result_popups::Pump();
  ShowHeldLevelUp();
  // A doubled reward may open the kitchen's upgrades to the wallet: the button's words follow.
  if (Shown(buttonsParent) && labelledCoins_ != PlayerWallet::coins.Get()) LabelWayOn();
  if (Shown(resultScreen) && !isSoundPlayed && playSound) {
    if (isLevelFailed) Play(SoundState::SFX_GAMEOVER);
    isSoundPlayed = true;
  }
}

void LevelResultState::OnEnter() {
  if (PlayMode::Current().Exit() == ResultExit::kEventScreen) {
    // The event's own result, once a level.
    PlayMode::Current().ShowEventResult();
    return;
  }
  if (checkOnce && Global::isFeaturesActiveForPredictedNonPayerFromServer) CountSessionAttempt();
  const bool first = !isAnimatedOnce;
  if (first) result_popups::Clear();
  if (Street::Here().FirstRoad()) lessons::LevelEnded();
  if (ServerDataHandler::OpenDemoLevel()) Show(bonusHelpButton, false);
  PlayerExperience::CalculatePlayerExperience();
  // The yard's sizzle belongs to the running level, not to its result.
  if (SoundManager* sound = SoundManager::Instance()) sound->StopAmbience();
  if (Global::noOfCustomersServedInCurrentLevel < Global::totalNoOfCustomers) Global::isCustomerLost = true;
  for (auto& slot : startDisable) Show(slot, !TicketMode());
  Show(challengeStartTicketDisable, TicketMode());
  if (TicketMode()) Show(Bonus, false);
  SetEnabled(true);
  GPAchievementManager::CheckGPAchievement(GPAchievementID::playFor1HourStraight);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->RemoveAllSFXFromList();
    sound->DecreaseBGVolume(0.5f);
  }
  if (first) Mirror(Global::oldLanguageSelected.Get() == "Arabic");
  // A level that earned nothing has nothing to double: no video is asked for it.
  const GameManager* played = GameManager::instance();
  if (GameManager::coinsCollected + (played ? played->bonusAmount : 0) <= 0) {
    Show(Advertising_Button, false);
    Show(Advertising_Button_Greay, false);
  }
  starAchieved = 0;
  Show(bgOverlay, true);
  ShowWithParent(resultScreen, true);
  if (tipsEarned) tipsEarned->text = std::to_string(Global::tipEarnedInCurrentLevel);
  if (customersServed) {
    customersServed->text =
        std::to_string(Global::noOfCustomersServedInCurrentLevel) + "/" + std::to_string(Global::totalNoOfCustomers);
  }
  // Once a result: back from the goals or a shop, the same result does not hear it again.
  if (first) lessons::ResultBelowThreeStars(GameManager::coinsCollected);
  for (auto& star : resultScreenStars) Show(star, false);
  GameManager* level = GameManager::instance();
  if (PluginHalvorn* channel = PluginHalvorn::Instance(); channel && level) {
    channel->Data_LevelCompleted(GameManager::levelNumber);
  }
  Judge();
  if (!first) {
    for (int i = 0; i < starAchieved && i < static_cast<int>(resultScreenStars.size()); ++i) {
      Show(resultScreenStars[i], !TicketMode());
    }
    if (TicketMode() && starAchieved > 0) Show(ChallengeResultTicketEnb, true);
  }
  if (starAchieved > 0) ResultReports::FirstWinMarkers(Global::cityID, Global::levelNumber);
  if (starAchieved > 0 && first) StartRoutine(DisplayStars(starAchieved));
  isFireAnalytics = first;
  isAnimatedOnce = true;
  if (first && missionButton) missionButton->interactable = false;
  ResultReports::CheckPitchButtonState(starAchieved);
  Global::gcSourced = std::to_string(level ? GameManager::coinsCollected : 0);
  Global::pcSourced = "0";
  Global::gcSourcedDouble = level ? GameManager::coinsCollected : 0;
  Global::pcSourcedDouble = 0;
  Global::earnedXP = Global::totalXPEarned.Get() - Global::earnedXP;
  Global::earnedStars = starAchieved;
  const bool countersOpen = MissionSystemManager::missionRelatedToLevelsInPerInGameSession;
  ResultReports::ThreeStarBookkeeping(starAchieved, Global::cityID, level ? GameManager::levelNumber : 0, countersOpen);
  ReportAttempt();
  // Whether to ask for a rating is judged on the progress before this result unlocks anything.
  DecideRateUs();
  // The level's best before this result: only stars above it count for the daily star quest.
  const auto levelIndex = static_cast<std::size_t>(level ? GameManager::levelNumber : -1);
  const int bestBefore = !TicketMode() && levelIndex < Global::starsAchievedPerLevel.size()
                             ? Global::starsAchievedPerLevel[levelIndex]
                             : 0;
  Record();
  // Only a street level's new best feeds the star haul's jar.
  if (first && !isLevelFailed && PlayMode::Current().Is(PlayModeKind::kCity) && starAchieved > bestBefore) {
    StarCollectEventSystem::LevelBeatItsBest(starAchieved - bestBefore);
  }
  if (isLevelFailed) {
    FailedBranch();
  } else {
    WonBranch();
  }
  ResultReports::EveryResultCounters(Global::cityID, countersOpen);
  MissionSystemManager::CheckLevelResult(starAchieved);
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();
  if (!isQuestConditionChecked) {
    isQuestConditionChecked = true;
    ReportToDailyQuests(starAchieved - bestBefore);
  }
  AchievementHooks::ScreenEntered();
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance()) stars->CheckTriggerCondition();
  Show30GemsReward();
  Street::Here().ResultShown();
  // A quest won in this level is the moment to learn its claim (after a level-up, when that closes),
  // once the street's prize is out of the way.
  if (!Global::isPlayerLevelUp.Get() && !Shown(city15RewardScreen))
    lessons::QuestUnlockedOnResult(lessons::AnyQuestUnlocked());
  OfferRateUs();
  // An ordinary level may surface the cycling starter pack.
  if (!PlayMode::Current().IsChefEvent()) {
    PersistentStarterPackSystem::shouldShowDailySurfacingPopup = true;
    if (Global::levelNumber == 6) PersistentStarterPackSystem::checkAfterSixthLevel = true;
  }
  if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance()) pack->CheckPersistentOfferTrigger(1);
  // The last step: a street level cleared while a chef event runs earns its tickets, once per result.
  if (first && !isLevelFailed && PlayMode::Current().Is(PlayModeKind::kCity)) PlayMode::StreetLevelCleared();
  // A second entry of the same result raises no counter twice.
  MissionSystemManager::missionRelatedToLevelsInPerInGameSession = false;
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  if (first) {
    StartRoutine(PanelIn());
  } else {
    MenuSystem::isBackDisabled = false;
  }
}

// The seasonal feast's levels count toward no daily quest. A challenge level counts as a level won,
// but its ticket is no star, and losing one breaks no run of won street levels.
void LevelResultState::ReportToDailyQuests(int newStars) {
  if (SeasonalPlay() || (TicketMode() && isLevelFailed)) return;
  DailyQuestLevelReports::Report(
      {.won = !isLevelFailed,
       .newStars = TicketMode() ? 0 : newStars,
       .customerLost = Global::isCustomerLost,
       .levelNumber = TicketMode() ? Global::challangeLevelNumber : GameManager::levelNumber});
}

void LevelResultState::CountSessionAttempt() {
  checkOnce = false;
  ++Global::levelAttemptCountInSession;
  // The first attempt of a day would ask for the predicted non-payers' video; the check refuses it always.
  if (Global::IsFirstAttemptInADay.Get() && !AdManager::CheckAdStatusForPNPVideoAds()) {
    if (AdManager* ads = AdManager::instance()) ads->ShowAdForPNP();
  }
}

platform::Routine LevelResultState::PanelIn() {
  // The exits take taps once the panel has eased in (in real time: the level's time may stand still).
  co_await platform::RealSeconds(kit::PopupMotion::kSeconds + 0.1);
  MenuSystem::isBackDisabled = false;
}

void LevelResultState::Mirror(bool rightToLeft) {
  // The rows are flipped and each of their texts flipped back, so they read normally in a mirrored layout.
  platform::Node* rows = resultScreen ? resultScreen->FindDeep("Rows") : nullptr;
  if (!rows) return;
  const glm::vec3 scale(rightToLeft ? -1.f : 1.f, 1.f, 1.f);
  rows->SetLocalScale(scale);
  for (platform::UiLabel* label : rows->GetComponentsInChildren<platform::UiLabel>(true)) {
    label->node().SetLocalScale(scale);
  }
  // The bubble stands outside the rows; its text is flipped back with it.
  if (platform::Node* bubble = bonusInfoPopup.Get()) {
    bubble->SetLocalScale(scale);
    for (platform::UiLabel* label : bubble->GetComponentsInChildren<platform::UiLabel>(true)) {
      label->node().SetLocalScale(scale);
    }
  }
}

void LevelResultState::asdas() {
  PluginHalvorn* channel = PluginHalvorn::Instance();
  if (!channel) return;
  locks = true;
  channel->Data_Event("qv_adbutton");
  channel->Data_Event("qv_doubled");
  channel->ActiveRewardVideo(PluginHalvorn::RewardVideo::kLevelDouble);
}

void LevelResultState::PayDoubleEarnings() {
  if (LevelResultState* screen = instance()) {
    Show(screen->Advertising_Button_Greay, true);
    Show(screen->Advertising_Button, false);
  }
  if (GameManager* level = GameManager::instance()) {
    level->DoubleReward();
  } else {
    locks = false;  // the level is gone: nothing is left to double
  }
}

void LevelResultState::Show30GemsReward() {
  const StreetReward* reward = Street::Here().AllStarsReward();
  if (!reward || !reward->claimed || reward->claimed->Get()) return;
  // The street's records start at its own block of the star list, not at the first street's.
  const int city = Global::cityID;
  const int first = city * Global::totalLevelsPerCity[city];
  for (int i = first; i < first + LastLevel(); ++i) {
    if (i < 0 || i >= Global::kLevelStars || Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] != 3) return;
  }
  if (city15RewardAmount) city15RewardAmount->text = std::to_string(reward->gems);
  Show(city15RewardScreen, true);
}

void LevelResultState::Claim30GemsReward() {
  const StreetReward* reward = Street::Here().AllStarsReward();
  Play(SoundState::SFX_BUTTON_TAP);
  if (!reward || !reward->claimed || reward->claimed->Get()) {
    Show(city15RewardScreen, false);
    return;
  }
  reward->claimed->Set(true);
  Show(city15RewardScreen, false);
  GameManager::AddTG(reward->gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

void LevelResultState::OnClickBonusHelp(int show) {
  Play(SoundState::SFX_BUTTON_TAP);
  if (show == 0 || show == 1) Show(bonusInfoPopup, show == 1);
}

void LevelResultState::Judge() {
  if (TicketMode()) {
    InGameState* screen = InGameState::instance();
    if (screen && Lit(screen->goldTicketEnable)) {
      isLevelFailed = false;
      starAchieved = 1;
    }
    return;
  }
  GameManager* level = GameManager::instance();
  if (!level) return;
  for (const auto& star : level->goldStar) {
    if (!Lit(star)) continue;
    isLevelFailed = false;
    ++starAchieved;
  }
}

void LevelResultState::Record() {
  GameManager* level = GameManager::instance();
  if (!level) return;
  if (SeasonalPlay()) {
    RecordSeasonal();
    return;
  }
  if (ChallengePlay()) {
    RecordChallenge();
    return;
  }
  const int index = GameManager::levelNumber;
  const int old = ResultRules::RaiseRecord(index, starAchieved);
  if (old >= starAchieved) return;
  const bool lastLevel = Global::levelNumber == LastLevel();
  if (old == 0) FirstClearReports(index, lastLevel);
  // The live service's counts of levels and streets cleared follow every new best.
  if (old == 0) AnalyticsManager::SetTotalLevelsClearedProperties();
  if (lastLevel) AnalyticsManager::SetTotalLocationsCleared();
}

void LevelResultState::FirstClearReports(int index, bool lastLevel) {
  if (lastLevel) {
    Global::levelNoForAnalytics.Set(Global::levelNumber);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::swrve_Location_Completed);
    ResultReports::StreetCompleted(Global::cityID);
  }
  AnalyticsManager* analytics = AnalyticsManager::Existing();
  // The first street's fifth level ends the first lessons.
  if (analytics && Street::Here().FirstRoad() && index == 4) {
    analytics->SendAdjustCustomEvents(AnalyticsEventName::ftue_completed, {}, true);
  }
}

// The series' last level, won for the first time, completes the street's location for the reports.
void LevelResultState::RecordChallenge() {
  const int old = ResultRules::RaiseChallengeRecord(GameManager::challangeLevelNumber, starAchieved);
  if (old >= starAchieved) return;
  if (Global::challangeLevelNumber == Global::totalChallengeLevelsPerCity[Global::cityID] && old == 0) {
    Global::levelNoForAnalytics.Set(GameManager::challangeLevelNumber);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::swrve_Location_Completed);
  }
}

// The series' stars: one level's best, kept for the board.
void LevelResultState::RecordSeasonal() {
  const int index = Global::seasonalEventLevelNo - 1;
  if (index < 0 || index >= Global::kSeasonalEventLevelStars) return;
  int& best = Global::starsAchievedPerSeasonalEvent[static_cast<std::size_t>(index)];
  if (starAchieved <= best) return;
  best = starAchieved;
  Global::SaveEventStarsAchievedPerLevel();
}

void LevelResultState::Headline() {
  std::string text;
  if (isLevelFailed) {
    text = Localization::Get("levelFailed");
  } else if (ServerDataHandler::OpenDemoLevel()) {
    text = Localization::Get("tutorial") + " " + Localization::Get("completed");
  } else {
    const int number = SeasonalPlay()    ? Global::seasonalEventLevelNo
                       : ChallengePlay() ? Global::challangeLevelNumber
                                         : Global::levelNumber;
    text = Localization::Get("level") + " " + std::to_string(number) + " " + Localization::Get("completed");
  }
  if (!levelStatus) return;
  levelStatus->text = Global::oldLanguageSelected.Get() == "Arabic" ? ArabicShaper::Shape(text) : text;
  if (isLevelFailed) levelStatus->style.color = platform::Color{1, 0, 0, 1};
}

void LevelResultState::FailedBranch() {
  ShowExits();
  if (levelRibben && levelRibbenRed) levelRibben->sprite = levelRibbenRed;
  Headline();
  // The empty slots turn red: the level's own pictures where it has them, a red tint otherwise.
  for (std::size_t i = 0; i < startDisableImages.size(); ++i) {
    platform::UiImage* slot = startDisableImages[i].Get();
    if (!slot) continue;
    if (i < redStarSilheoute.size() && redStarSilheoute[i]) {
      slot->sprite = redStarSilheoute[i];
    } else {
      slot->color = kFailedSlot;
    }
  }
  if (platform::Node* ticket = challengeStartTicketDisable.Get(); ticket && TicketMode()) {
    if (auto* slot = ticket->GetComponent<platform::UiImage>()) slot->color = kFailedSlot;
  }
  if (MissionSystemManager::missionRelatedToLevelsInPerInGameSession) {
    Global::totalNoOfTimesLevelFailed.Set(Global::totalNoOfTimesLevelFailed.Get() + 1);
  }
}

void LevelResultState::WonBranch() {
  Headline();
  Global::totalNoOfTimesLevelFailed.Set(0);
  // The challenge's reward for its whole series is paid on the level map the last win leads to.
  if (ChallengePlay()) ResultRules::OpenNextChallengeLevel(Global::cityID, Global::challangeLevelNumber);
  if (SeasonalPlay()) SeasonalSeriesWon();
  if (TicketMode()) return;
  ResultRules::OpenNextLevel(Global::cityID, Global::levelNumber);
  ResultReports::WonCounters(Global::cityID, MissionSystemManager::missionRelatedToLevelsInPerInGameSession);
}

// A seasonal level won opens the next; the last one pays the series' reward once, and closes the edition.
void LevelResultState::SeasonalSeriesWon() {
  const int number = Global::seasonalEventLevelNo;
  if (number >= Global::LatestSeasonalEventLevelUnlocked.Get() && number < Global::kSeasonalEventLevelStars) {
    Global::LatestSeasonalEventLevelUnlocked.Set(number + 1);
  }
  if (number != SeasonalEventManager::totalseasonalEventLevelsPerCity) return;
  // The completed flag and the reward land in the same storage commit at the end of the frame.
  if (!SeasonalEventManager::ClaimSeasonalReward(number)) return;
  Global::isSeasonalEventCompleted.Set(true);
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  ReportSeasonalReward(SeasonalEventManager::kCoinReward, SeasonalEventManager::kGemReward);
}

// The series' reward is a currency source like any other grant.
void LevelResultState::ReportSeasonalReward(int coins, int gems) {
  Global::sourceType = "Seasonal Event Reward";
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + coins);
  Global::monetizedPCCollection.Set(Global::monetizedPCCollection.Get() + gems);
  Global::sourceName = AnalyticsManager::GetCityNameBasedOnID(Global::cityID);
  Global::offerID = Global::pitchResult = Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
}

void LevelResultState::ReportAttempt() {
  if (isLevelAttemptFired) return;
  AnalyticsManager::SendAnalyticsEvent(TicketMode() ? AnalyticsEventName::challenge_level_attempt
                                                    : AnalyticsEventName::level_attempt);
  isLevelAttemptFired = true;
}

platform::Routine LevelResultState::DisplayStars(int stars) {
  // The three-star talk opens with the panel and holds time still: the reveal waits for it
  // whole, or the first star alone would stand lit under the talk.
  co_await platform::Until([] { return platform::Time::timeScale() != 0; });
  if (TicketMode()) {
    Show(ChallengeResultTicketEnb, true);
    co_await platform::Seconds(0.3);
    Play(SoundState::SFX_STAR_ACHIEVED_3);
    Play(SoundState::SFX_WIN_3_STARS);
    ShowExits();
    co_return;
  }
  constexpr SoundState kStarSounds[] = {SoundState::SFX_STAR_ACHIEVED_1, SoundState::SFX_STAR_ACHIEVED_2,
                                        SoundState::SFX_STAR_ACHIEVED_3};
  for (int i = 0; i < stars && i < static_cast<int>(resultScreenStars.size()); ++i) {
    Show(resultScreenStars[i], true);
    if (i < static_cast<int>(starParticles.size()) && starParticles[i]) starParticles[i]->Play();
    co_await platform::Seconds(0.3);
    Play(kStarSounds[i]);
    if (i == 2) Play(SoundState::SFX_WIN_3_STARS);
  }
  if (PluginHalvorn* channel = PluginHalvorn::Instance()) {
    constexpr const char* kClearance[] = {"One_StarClearance", "Two_StarClearance", "Three_StarClearance"};
    channel->Data_Event(kClearance[std::min(stars, 3) - 1]);
  }
  ShowExits();
}

void LevelResultState::OnExit() {
  SetEnabled(false);
  Show(bgOverlay, false);
  ShowWithParent(resultScreen, false);
  Show(gameplay, false);
}

void LevelResultState::OnBack() {
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance(); stars && stars->HandleBack()) return;
  if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance(); pack && pack->PopupShown()) {
    pack->CloseOfferPopup();
    return;
  }
  if (lessons::ResultBackTaken()) return;
  if (Global::isPlayerLevelUp.Get()) {
    if (MainMenuState* title = MainMenuState::instance()) title->DisableLevelUpScreen();
    // A talk that waited behind the popup is on screen again: the key goes no further.
    if (lessons::TalkOpen()) return;
  } else if (Shown(bonusInfoPopup)) {
    OnClickBonusHelp(0);
  }
  ExitInGame();
}

bool RateUsVariantOn() {
  SwrveManager* swrve = SwrveManager::Existing();
  return swrve && swrve->rateUsVariant != RateUsVariantNew::var_rate_us_old_flow;
}

namespace {

int Cleared(std::span<const int> stars) {
  return static_cast<int>(std::count_if(stars.begin(), stars.end(), [](int s) { return s > 0; }));
}

}  // namespace

void LevelResultState::DecideRateUs() {
  const bool won = !isLevelFailed;
  const bool firstStreetLevelFive =
      Street::Here().FirstRoad() && Global::latestLevelUnlocked[Global::cityID] == 5 && Global::levelNumber == 5;
  if (RateUsVariantOn()) {
    if (!Global::isRateEnabledFromServer || Global::IsUpdatedRateUsSelectedStarOnce.Get()) return;
    const bool oldPlayer =
        Cleared(Global::starsAchievedPerLevel) >= 10 && Cleared(Global::starsAchievedPerChallangeLevel) >= 2;
    const int skips = Global::RateUsSkipButtonClicked.Get();
    if ((!oldPlayer && skips == 1 && won) || (oldPlayer && skips == 0 && won) ||
        (skips <= 1 && won && firstStreetLevelFive))
      shouldrateuspopupShown = true;
  } else if (!Global::IsRatingPopUpShown.Get() && Global::isRateEnabledFromServer && firstStreetLevelFive) {
    shouldrateuspopupShown = true;  // won or failed alike
  }
}

void LevelResultState::OfferRateUs() {
  if (!shouldrateuspopupShown || TutorialStepRunning()) return;
  ShowWithParent(menuHUD, false);
  if (RateUsVariantOn()) {
    shouldrateuspopupShown = false;
    if (RateusManager* rate = RateusManager::Instance()) rate->OpenRateUsPopup();
    return;
  }
  if (RateUspopup) {
    ShowWithParent(RateUspopup, true);
    Global::IsRatingPopUpShown.Set(true);
    shouldrateuspopupShown = false;
  }
  if (SwrveManager* swrve = SwrveManager::Existing())
    swrve->LogEvent(AnalyticsManager::GetSwrveEventName(AnalyticsEventName::swrve_star_rating_pitch_shown));
}

}  // namespace kalvette
