#include "events/quillo_event_master.h"

#include "analytics/analytics_manager.h"
#include "events/celebrity_chef_calendar.h"
#include "events/chef_event_countdown.h"
#include "events/chef_event_view.h"
#include "events/chef_event_wiring.h"
#include "events/event_popups.h"
#include "level/play_mode.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "shell/back_key_overlays.h"
#include "shell/menu_system.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// The tenth level of the first street: the event opens to players who have cleared it.
constexpr std::size_t kOpeningLevel = 9;

bool OpeningLevelCleared() { return Global::starsAchievedPerLevel[kOpeningLevel] > 0; }

bool Known(platform::DateTime when) { return when != platform::DateTime::MinValue(); }

platform::DateTime ServerStart() { return Global::ConvertDate(Global::QuilloEventStartDateFromServer.Get()); }

platform::DateTime OwnEnd() {
  const auto own = Global::QuilloEventEndDateForUser.Get();
  return own && !own->empty() ? Global::ConvertDate(*own) : platform::DateTime::MinValue();
}

}  // namespace

QuilloEventMaster* QuilloEventMaster::Instance() { return platform::Instance<QuilloEventMaster>::Get(); }

void QuilloEventMaster::Awake() {
  if (!platform::Instance<QuilloEventMaster>::Get()) platform::Instance<QuilloEventMaster>::Set(this);
  back_key::AddOverlay(*this, chef_view::kChefEventLayer, [this] { return quilloEventUIHandler.OnBackQuilloEvent(); });
  // Before any screen's gate asks for the ladder.
  ReadVarientData();
}

void QuilloEventMaster::OnDestroy() {
  if (platform::Instance<QuilloEventMaster>::Get() == this) platform::Instance<QuilloEventMaster>::Set(nullptr);
}

void QuilloEventMaster::Start() {
  quilloEventUIHandler.master = this;
  quilloEventUIHandler.ShowIcon(false);
  ShowLauncherWhileOpen();
  WireBoosters(*this, quilloEventUIHandler, CelebrityChefBoosters(), quilloEventparticlehandler,
               &QuilloEventUIHandler::quilloEventTicketBuyingPopUp);
}

// The event level's HUD follows the likes and tickets as they change.
void QuilloEventMaster::Update() {
  FollowEventHud(quilloEventUIHandler, PlayModeKind::kCelebrityChef, Global::quilloEventLikesCollectedInLevel,
                 Global::QuilloEventTicketsCollected.Get(), iLivesAvalaibleForQuilloEventLevel);
}

ChefEventLadder QuilloEventMaster::Ladder() const {
  return ChefEventLadder(CelebrityChefConfig(), {values.milestones.begin(), values.milestones.end()});
}

std::string QuilloEventMaster::CountdownText(platform::TimeSpan left) { return ChefEventCountdown(left); }

void QuilloEventMaster::Save() const {
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SaveAllDataToCloud();
}

void QuilloEventMaster::ReadVarientData() {
  if (auto text = platform::Resources::ReadText(kVariantResource); text && !text->empty())
    Global::quilloEventVarientData = std::move(*text);
  if (!Global::quilloEventVarientData || Global::quilloEventVarientData->empty()) return;
  valuesRead = ReadCelebrityChefVariant(*Global::quilloEventVarientData, enum_PlayerQuilloEventVarient, values);
  // A ladder of empty milestones would count as reached at once: the event stays shut without its rows.
  if (!valuesRead) {
    platform::LogWarning("celebrity chef: the variant's rows did not read whole");
    return;
  }
  ticketsCostForPlaying = values.ticketCost;
  iTotalLivesForQuilloEvent = values.maxStrike;
  Global::likesGivenByCustomerInQuilloEvent = values.likesPerCustomer;
  Global::noBurnCostQuilloEvent = values.noBurnCost;
  Global::quilloTicketsEarnedPlayingNormalLevels = values.ticketsPerNormalLevel;
  Global::QuilloEventCityIDFromServer.Set(kEventCity);
  // The likes a run holds were paid in the save that added them; what they
  // reached without a flag here came with a server copy, which carries the
  // likes but not the flags, and is marked, not paid a second time.
  ChefEventLadder ladder = Ladder();
  ladder.MarkReached();
  e_quilloEvent_MilestoneRunning = ladder.Running();
}

bool QuilloEventMaster::IsQuilloEventActivatedForplayer() {
  const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
  return CelebrityChefWindowOpen(Global::QuilloEventStartDateFromServer.Get(),
                                 Global::QuilloEventEndDateFromServer.Get(), now) &&
         Global::IsQuilloEventEnabledFromSwrve && OpeningLevelCleared() &&
         Global::QuilloEventRunningVersion.Get() != Global::QuilloEventEndedVersion.Get();
}

void QuilloEventMaster::CheckForQuilloEvent() {
  if (!Global::IsQuilloEventEnabledFromSwrve) {
    quilloEventUIHandler.ShowIcon(false);
    return;
  }
  if (!valuesRead) return;
  if (OpeningLevelCleared()) localCheck = true;
  if (MenuSystem::CheckInternetConnection()) {
    const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
    if (!Known(now)) return;
    const platform::DateTime start = ServerStart();
    // Without a start date that reads there is no version to count.
    if (!Known(start)) return;
    if (CelebrityChefWindowOpen(Global::QuilloEventStartDateFromServer.Get(),
                                Global::QuilloEventEndDateFromServer.Get(), now))
      serverCheck = true;
    const int version = CelebrityChefVersion(start, now);
    const CelebrityChefStep step =
        CelebrityChefGate(version, Global::QuilloEventRunningVersion.Get(), Global::QuilloEventEndedVersion.Get(),
                          Global::QuilloEventEndedForCheck.Get(), Known(OwnEnd()), now);
    if (step.alreadyEnded) return;
    if (step.closeOld) ShowQuilloEventEndPopUp();
    if (step.ownEnd) Global::QuilloEventEndDateForUser.Set(Global::DateText(*step.ownEnd));
    if (step.running) Global::QuilloEventRunningVersion.Set(*step.running);
  }
  if (localCheck && serverCheck) StartQuilloEvent();
}

// The countdown flag outlives the map scene that set it, so it is not trusted alone: the week must
// still be open to the player (not played through, the window and the switch on) and its end still
// ahead. A week that ran out meanwhile is closed by the gate, with its end popup, once the map is clear.
void QuilloEventMaster::ShowLauncherWhileOpen() {
  MenuSystem* menu = MenuSystem::instance();
  if (!menu || menu->CurrentStateID() != StateID::CitySelectionState) return;
  if (!eventRunning || !valuesRead || !IsQuilloEventActivatedForplayer()) return;
  const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
  const platform::DateTime end = OwnEnd();
  if (!Known(now) || !Known(end) || end <= now) return;
  quilloEventUIHandler.ShowIcon(true);
  StartTimer();
}

void QuilloEventMaster::StartQuilloEvent() {
  QuilloEventUIHandler& ui = quilloEventUIHandler;
  ui.ShowIcon(true);
  if (Global::QuilloEventBoardingDone.Get()) {
    CheckForReward();
    MenuSystem* menu = MenuSystem::instance();
    if (!quilloEventAutoPopup && !Global::QuilloEventEndedForCheck.Get() && menu &&
        menu->CurrentStateID() == StateID::CitySelectionState &&
        Global::QuilloEventRunningVersion.Get() != Global::QuilloEventEndedVersion.Get()) {
      quilloEventAutoPopup = true;
      StopRoutine(autoPopup_);
      if (CityMapFreeForPopup()) {
        quilloEventUIHandler.TapOnGetStart();
      } else {
        autoPopup_ = StartRoutine(OpenMainPopupWhenMapClear());
      }
    }
  } else {
    StartQuilloEventOnBoarding();
  }
  const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
  if (Known(ServerStart()) && Known(now))
    Global::QuilloEventRunningVersion.Set(CelebrityChefVersion(ServerStart(), now));
  StartTimer();
  Save();
}

// Another popup may stand on the map: the main popup waits for it to close.
platform::Routine QuilloEventMaster::OpenMainPopupWhenMapClear() {
  co_await platform::Until([] {
    MenuSystem* menu = MenuSystem::instance();
    return CityMapFreeForPopup() || !menu || menu->CurrentStateID() != StateID::CitySelectionState;
  });
  autoPopup_ = {};
  if (CityMapFreeForPopup()) {
    quilloEventUIHandler.TapOnGetStart();
  } else {
    quilloEventAutoPopup = false;  // the map was left first: its next visit opens it
  }
}

// The chef greets the player on the map, shows her recipe book and points at the event's icon.
void QuilloEventMaster::StartQuilloEventOnBoarding() {
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quillo_ftue_start);
  quilloEventUIHandler.ShowIcon(true);
  // Another lesson under way is not cut short: the event comes round again at its next check.
  OnBoarding* guide = OnBoarding::Instance();
  if (guide && guide->currentBoardingID == defaultID) guide->DisplayInGameOnBoarding(quilloHelloChef);
}

void QuilloEventMaster::StartTimer() {
  StopRoutine(timer_);
  timer_ = StartRoutine(QuilloEventTimer());
}

platform::Routine QuilloEventMaster::QuilloEventTimer() {
  if (!MenuSystem::CheckInternetConnection()) co_return;
  for (;;) {
    const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
    const platform::DateTime own = OwnEnd();
    if (Known(now) && Known(own)) {
      eventRunning = true;
      remaingTime = own - now;
      timeRemainingSmall = CountdownText(remaingTime);
      quilloEventUIHandler.ShowTimer(timeRemainingSmall);
      if (remaingTime.TotalSeconds() < 1) {
        eventRunning = false;
        ShowQuilloEventEndPopUp();
        co_return;
      }
    }
    co_await platform::RealSeconds(1);
  }
}

void QuilloEventMaster::ShowQuilloEventEndPopUp() {
  eventRunning = false;
  StopRoutine(timer_);
  if (!valuesRead) return;
  ChefEventLadder ladder = Ladder();
  // What the likes reached is paid before anything closes, so that the last
  // milestone, reached but not yet settled, still wins its recipe.
  ladder.SettleReached([this](int) { quilloEventUIHandler.ShowMilestoneGems(); });
  if (ladder.Collected(kMilestones))
    cookBook.CheckunlockedRecipe(ServerStart(), SessionHandler::CurrentTimeFromServer());
  const ChefEventLadder::Ended ended = ladder.EndRun();
  e_quilloEvent_MilestoneRunning = 1;
  Save();
  quilloEventUIHandler.ShowEndPopUp(ended.likes, ended.gems);
  quilloEventUIHandler.UpdateUI();
}

void QuilloEventMaster::CheckForReward() {
  if (!valuesRead) return;
  ChefEventLadder ladder = Ladder();
  if (ladder.SettleReached([this](int) { quilloEventUIHandler.ShowMilestoneGems(); }) > 0) Save();
  e_quilloEvent_MilestoneRunning = ladder.Running();
  MenuSystem* menu = MenuSystem::instance();
  if (!menu || menu->CurrentStateID() != StateID::CitySelectionState) quilloEventUIHandler.UpdateUI1();
}

void QuilloEventMaster::GuardPause() {
  shoudShowPause = false;
  StartRoutine(ResetVariableToShowPause());
}

platform::Routine QuilloEventMaster::ResetVariableToShowPause() {
  co_await platform::RealSeconds(0.2);
  shoudShowPause = true;
}

void QuilloEventMaster::IncreaseLikeForFoodItemsServedQuillo(int count) {
  Global::quilloEventLikesCollectedInLevel = SaturatingAdd(Global::quilloEventLikesCollectedInLevel, count);
}

void QuilloEventMaster::DecreaseLikeForFoodItemsThrownQuillo(int count) {
  if (Global::quilloEventLikesCollectedInLevel > 0)
    Global::quilloEventLikesCollectedInLevel = std::max(0, Global::quilloEventLikesCollectedInLevel - count);
}

void QuilloEventMaster::IncreaseQuilloTicketsForLevelsCleared(int count) {
  Global::QuilloEventTicketsCollected.Set(SaturatingAdd(Global::QuilloEventTicketsCollected.Get(), count));
}

void QuilloEventMaster::TicketsForClearedLevel() {
  if (!IsQuilloEventActivatedForplayer() || Global::quilloTicketsEarnedPlayingNormalLevels <= 0) return;
  IncreaseQuilloTicketsForLevelsCleared(Global::quilloTicketsEarnedPlayingNormalLevels);
  Global::quilloEvent_Analytics_TicketBuyType = std::string("Level");
  Global::quilloEvent_Analytics_NumberOfTicketsBought = Global::quilloTicketsEarnedPlayingNormalLevels;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quillo_tickets_earned);
  quilloEventUIHandler.ShowNormalLevelTicketPopUp();
}

void QuilloEventMaster::ResetStrikeSystem() {
  RefillLives(quilloEventUIHandler, iLivesAvalaibleForQuilloEventLevel, m_bIsExtraLifePopUpSeen,
              iTotalLivesForQuilloEvent);
}

void QuilloEventMaster::RefillStrikeSystemAfterPurchase(int lives) {
  AddLives(quilloEventUIHandler, iLivesAvalaibleForQuilloEventLevel, lives);
}

void QuilloEventMaster::onCustomerMovedWithoutGivingLikes() {
  LoseLife(quilloEventUIHandler, iLivesAvalaibleForQuilloEventLevel, m_bIsExtraLifePopUpSeen);
}

}  // namespace kalvette
