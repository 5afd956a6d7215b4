#include "events/seasonal_event_manager.h"

#include <charconv>
#include <string>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/log.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_unlocks.h"
#include "title/main_menu_state.h"

namespace kalvette {

SeasonalEventManager* SeasonalEventManager::live_ = nullptr;

namespace {

constexpr double kDay = 86400;
// The street whose levels the event plays, and the level it must be past.
constexpr std::size_t kEventCity = 1;

bool Zero(platform::DateTime d) { return d.Year() <= 1; }

platform::DateTime Read(const Stored<Text>& value) {
  const std::string text = value.Get();
  return text.empty() ? platform::DateTime{} : Global::ConvertDate(text);
}
void Write(const Stored<Text>& value, platform::DateTime date) {
  value.Set(Zero(date) ? std::string() : Global::DateText(date));
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

SeasonalEventManager* SeasonalEventManager::instance() { return live_; }

void SeasonalEventManager::ResetRunStatics() {
  isSeasonalEventRunning = false;
  isSeasonalEventTriggerRunning = false;
  canEventAccouncementBeShown = false;
  isConflictsWithChallenge = false;
  UpdateSenarioConflits = false;
  IsSeasonalEventClicked = 0;
  isEventEnded = false;
}

void SeasonalEventManager::Awake() {
  if (!live_) live_ = this;
}
void SeasonalEventManager::Start() { EvaluateSeasonalEvent(); }
void SeasonalEventManager::OnDestroy() {
  if (live_ == this) live_ = nullptr;
}

platform::DateTime SeasonalEventManager::Now() { return SessionHandler::CurrentTimeFromServer(); }

platform::DateTime SeasonalEventManager::StartDate() { return Read(Global::seasonalEventStartDate); }
platform::DateTime SeasonalEventManager::PlayerEndDate() { return Read(Global::seasonalEventEndDate); }

platform::DateTime SeasonalEventManager::FinalEndDate() {
  const std::string text = Global::seasonalFinalEndDateText.Get();
  if (text.empty()) return Global::ConvertDate(kDefaultFinalEnd);
  if (text.find('-') == std::string::npos && text.find('/') == std::string::npos) {
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size()) return Global::ConvertDate(kDefaultFinalEnd);
    return Global::ConvertTimestampToDateTimeLocal(seconds);
  }
  return Global::ConvertDate(text);
}

void SeasonalEventManager::SetFinalEndDate(platform::DateTime date) {
  Global::seasonalFinalEndDateText.Set(std::to_string(Global::ConvertDatetimeToTimestamp(date)));
}

void SeasonalEventManager::TakeDates(const ResourceReader& plain) {
  using namespace seasonal_attributes;
  const std::string start = plain(kResource, kStartDate);
  const std::string finalEnd = plain(kResource, kFinalEndDate);
  if (start.empty() || Zero(Global::ConvertDate(start))) return;
  if (!finalEnd.empty()) {
    const platform::DateTime end = AllDigits(finalEnd) ? Global::ConvertTimestampToDateTimeLocal(std::stoll(finalEnd))
                                                       : Global::ConvertDate(finalEnd);
    if (!Zero(end)) SetFinalEndDate(end);
  }
  if (start == Global::seasonalEventEditionStart.Get()) {
    // The same edition: a reset's empty start date stays empty, so a finished edition does not run twice.
    return;
  }
  // A new edition: its end date may be taken again, and the last edition's reward no longer bars it.
  Global::seasonalEventEditionStart.Set(start);
  Global::eventStartDate.Set(start);
  Global::ShouldFetchTriggerTime.Set(true);
  Global::isSeasonalEventRewardClaimed.Set(false);
}

// ---------------------------------------------------------------------------

void SeasonalEventManager::EvaluateSeasonalEvent() {
  // TODO(events): the announcement, participation and end popups of the map; the state is kept without them.
  CalculateTime();
  CheckForSeasonalEventAnnouncement();
  CheckForseasonalEventTrigger();
  if (EventParticipated()) {
    if (isSeasonalEventRunning) return;
    if (!Global::isEventEndedPopUpShown.Get() && !Global::isSeasonalEventRewardClaimed.Get() &&
        Global::isSeasonalEventTimerEnded.Get()) {
      isEventEnded = true;
    }
  } else if (Global::IsSeasonalEventSeen.Get() && !canShowAnnouncementTimerForSeasonalEvent &&
             !showTimerForSeasonalEvent) {
    isEventEnded = true;
  }
  if (isEventEnded) ShowOfferEndedFunction();
}

void SeasonalEventManager::CalculateTime() {
  const std::string start = Global::eventStartDate.Get();
  if (!start.empty()) Write(Global::seasonalEventStartDate, Global::ConvertDate(start));
  if (Global::ShouldFetchTriggerTime.Get() && !Global::EndDateCalculatedOnce.Get() && !Zero(FinalEndDate())) {
    Global::EventEndDate.Set(Global::DateText(FinalEndDate()));
  }
  const std::string end = Global::EventEndDate.Get();
  if (!end.empty()) Write(Global::seasonalEventEndDate, Global::ConvertDate(end));
  // TODO(events): the weekly cook-off's conflict with the announcement window moves the cook-off.
}

void SeasonalEventManager::CheckForSeasonalEventAnnouncement() {
  const platform::DateTime start = StartDate();
  if (Zero(start)) return;
  const platform::DateTime now = Now();
  if (start.AddDays(-3) <= now && now < start) {
    if (!Global::ShownSeasonalEventAnnouncementPopUp.Get()) Global::IsSeasonalEventSeen.Set(true);
    isSeasonalEventTriggerRunning = true;
    canEventAccouncementBeShown = true;
    canShowAnnouncementTimerForSeasonalEvent = true;
    StartRoutine(AnnouncementCountdown());
  }
}

platform::Routine SeasonalEventManager::AnnouncementCountdown() {
  while (canShowAnnouncementTimerForSeasonalEvent) {
    if ((StartDate() - Now()).TotalSeconds() < 1.0) {
      showTimerForSeasonalEvent = true;
      isSeasonalEventTriggerRunning = false;
      Global::seasonalEventAnnouncementEnded.Set(true);
      canShowAnnouncementTimerForSeasonalEvent = false;
      CheckForseasonalEventTrigger();
      co_return;
    }
    co_await platform::Seconds(1.0);
  }
}

void SeasonalEventManager::CheckForseasonalEventTrigger() {
  const platform::DateTime start = StartDate();
  const platform::DateTime now = Now();
  bool open = false;
  if (EventParticipated()) {
    const platform::DateTime end = PlayerEndDate();
    open = !Zero(end) && !Zero(start) && start <= now && now < end;
    if (!open) Global::isSeasonalEventTimerEnded.Set(true);
  } else {
    open = !Zero(start) && start <= now && now < FinalEndDate();
  }
  if (!open) return;
  showTimerForSeasonalEvent = true;
  isSeasonalEventRunning = true;
  Global::IsSeasonalEventSeen.Set(true);
  if (!isSeasonalEventTimerRunning) StartRoutine(EventCountdown());
}

platform::Routine SeasonalEventManager::EventCountdown() {
  isSeasonalEventTimerRunning = true;
  while (showTimerForSeasonalEvent && !canShowAnnouncementTimerForSeasonalEvent) {
    if (Global::isSeasonalEventRewardClaimed.Get()) {
      showTimerForSeasonalEvent = false;
      isSeasonalEventRunning = false;
    }
    const platform::DateTime end = EventParticipated() ? PlayerEndDate() : FinalEndDate();
    if ((end - Now()).TotalSeconds() < 1.0) {
      Global::isSeasonalEventTimerEnded.Set(true);
      showTimerForSeasonalEvent = false;
      isConflictsWithChallenge = false;
      isSeasonalEventRunning = false;
      break;
    }
    co_await platform::Seconds(1.0);
  }
  isSeasonalEventTimerRunning = false;
}

// ---------------------------------------------------------------------------

bool SeasonalEventManager::Eligible() {
  return Global::latestLevelUnlocked[kEventCity] > Global::Lfirebase_allproductUnlockedIncity[kEventCity];
}

SeasonalEventManager::BuyIn SeasonalEventManager::OnClickParticipate2() {
  Global::starsAchievedPerSeasonalEvent = {};
  Global::SaveEventStarsAchievedPerLevel();
  const bool coins = GameManager::TC() >= kCoinCost;
  const bool gems = GameManager::TG() >= kGemCost;
  if (!Eligible()) return BuyIn::kNotEligible;
  if (!coins) return BuyIn::kNotEnoughCoins;
  if (!gems) return BuyIn::kNotEnoughGems;
  if (!EventParticipated()) {
    // The buy-in and the joined flag land in the same storage commit at the end of the frame.
    GameManager::AddTC(-kCoinCost);
    GameManager::AddTG(-kGemCost);
    PlayerExperience::IncreaseXPForSourceAndSync();
    Global::sinkType = "Seasonal Event Buy In";
    Global::gcSunk = std::to_string(kCoinCost);
    Global::pcSunk = std::to_string(kGemCost);
    Global::gcSunkDouble = kCoinCost;
    Global::pcSunkDouble = kGemCost;
    Global::itemCurrentUpgradeLevel = 0;
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sunk);
  }
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  IsSeasonalEventClicked = 1;
  Global::LatestSeasonalEventLevelUnlocked.Set(1);
  Global::EventParticipated.Set(true);
  Global::isSeasonalEventBoughtIn = true;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::challenge_bought_in);
  // The player's own end: five days from now, never past the final end.
  const platform::DateTime now = Now();
  const platform::DateTime finalEnd = FinalEndDate();
  const double left = (finalEnd - now).TotalSeconds();
  const platform::DateTime end = left <= kPlayerDays * kDay ? finalEnd : now.AddDays(kPlayerDays);
  Write(Global::seasonalEventEndDate, end);
  Global::EventEndDate.Set(Global::DateText(end));
  Global::EndDateCalculatedOnce.Set(true);
  return BuyIn::kJoined;
}

bool SeasonalEventManager::ClaimSeasonalReward(int levelNumber) {
  constexpr int kSeries = totalseasonalEventLevelsPerCity;
  if (levelNumber <= 0 || levelNumber % kSeries != 0) return false;
  if (!isSeasonalEventRunning || Global::isSeasonalEventRewardClaimed.Get()) return false;
  // The flag and the reward land in the same storage commit at the end of the frame.
  Global::isSeasonalEventRewardClaimed.Set(true);
  GameManager::AddTC(kCoinReward);
  GameManager::AddTG(kGemReward);
  ResetSeasonalVariable();
  return true;
}

void SeasonalEventManager::ShowOfferEndedFunction() {
  // TODO(events): the end popup itself; its due is settled here.
  Global::IsSeasonalEventSeen.Set(false);
  Global::isEventEndedPopUpShown.Set(true);
  ResetSeasonalVariable();
}

void SeasonalEventManager::ResetSeasonalVariable() {
  Global::ShouldFetchTriggerTime.Set(false);
  Global::seasonalEventStartDate.Set("");
  Global::seasonalEventEndDate.Set("");
  Global::isSeasonalEventTimerEnded.Set(false);
  Global::EventParticipationDate.Set("");
  Global::EndDateCalculatedOnce.Set(false);
  Global::EventEndDate.Set("");
  Global::eventStartDate.Set("");
  Global::EventParticipated.Set(false);
  Global::isEventEndedPopUpShown.Set(false);
  Global::IsSeasonalEventSeen.Set(false);
  isSeasonalEventRunning = false;
  isEventEnded = false;
  canEventAccouncementBeShown = false;
  Global::starsAchievedPerSeasonalEvent = {};
  Global::SaveEventStarsAchievedPerLevel();
  if (SeasonalEventManager* self = instance()) {
    self->showTimerForSeasonalEvent = false;
    self->canShowAnnouncementTimerForSeasonalEvent = false;
  }
}

}  // namespace kalvette
