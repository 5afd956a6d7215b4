/*
 * Runs a limited-time event on the city map from dates kept in storage: EvaluateSeasonalEvent
 * settles the dates, checks for a clash with the weekly cook-off, opens the announcement or the
 * event itself, and tells whether an edition has ended. Two once-a-second routines count down to
 * the start and to the end, and ShowBadges derives the map's badges from the flags they share.
 * Joining gives the player an end date of their own, and a claimed reward or an ended edition goes
 * through ResetSeasonalVariable. CalculateTime must run before the checks, since they read the
 * stored dates it writes.
 */
#include "events/seasonal_event_manager.h"

#include <charconv>
#include <string>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/weekly_challenge.h"
#include "platform/log.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "title/main_menu_state.h"

namespace kalvette {

SeasonalEventManager* SeasonalEventManager::live_ = nullptr;

namespace {

constexpr double kDay = 86400;
// The street whose levels the event plays, and the level it must be past.
constexpr std::size_t kEventCity = 1;

// A default date counts as unset; Read gives one for an empty text and Write stores an empty text
// for one, so unset survives the round trip.
bool Zero(platform::DateTime d) { return d.Year() <= 1; }

platform::DateTime Read(const Stored<Text>& value) {
  const std::string text = value.Get();
  return text.empty() ? platform::DateTime{} : Global::ConvertDate(text);
}
void Write(const Stored<Text>& value, platform::DateTime date) {
  value.Set(Zero(date) ? std::string() : Global::DateText(date));
}

void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

void Tap() { SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP); }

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

// The first instance to wake keeps the slot; a later one neither takes it nor, in OnDestroy,
// clears it.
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

// The stored text is either a date, known by a '-' or '/', or a plain count of seconds. Empty
// text, a number that overflows or one with trailing characters, such as "123abc", gives the
// default end.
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

// Takes an edition's dates from the resource reader. A missing or unreadable start leaves all
// stored values as they are, while the final end is stored before the edition check, so an edition
// already known can still have its end moved.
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

std::string SeasonalEventManager::CountdownText(platform::TimeSpan left) {
  // Whole minutes, the seconds cut off: 93,784 seconds left gives "1d:2h:3m".
  return std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) + "h:" + std::to_string(left.Minutes()) +
         "m";
}

std::string SeasonalEventManager::TimeLeftText() {
  const platform::DateTime end = EventParticipated() ? PlayerEndDate() : FinalEndDate();
  const platform::TimeSpan left = end - Now();
  return CountdownText(left.TotalSeconds() > 0 ? left : platform::TimeSpan{});
}

void SeasonalEventManager::EvaluateSeasonalEvent() {
  UseLights(carnivalAnimator);
  if (!Global::isPastaOnBoardingDone.Get()) return ShowBadges();
  CalculateTime();
  CheckForSeasonalEventAnnouncement();
  CheckForseasonalEventTrigger();
  ShowBadges();
  if (EventParticipated()) {
    if (isSeasonalEventRunning) return SetSeasonaleventUI();
    // The trigger check above has just set the timer-ended flag if the player's own end has
    // passed, so a joined player who comes back late is caught in this same pass. A claimed reward
    // keeps the ended popup away.
    if (!Global::isEventEndedPopUpShown.Get() && !Global::isSeasonalEventRewardClaimed.Get() &&
        Global::isSeasonalEventTimerEnded.Get()) {
      isEventEnded = true;
    }
  } else if (Global::IsSeasonalEventSeen.Get() && !canShowAnnouncementTimerForSeasonalEvent &&
             !showTimerForSeasonalEvent) {
    // Seen but never joined, with neither countdown on, means the edition went by without the
    // player.
    isEventEnded = true;
  }
  if (isEventEnded) ShowOfferEndedFunction();
}

void SeasonalEventManager::CalculateTime() {
  const std::string start = Global::eventStartDate.Get();
  if (!start.empty()) Write(Global::seasonalEventStartDate, Global::ConvertDate(start));
  // The final end stands in for the player's end until they join; EndDateCalculatedOnce, set on
  // joining, keeps this from overwriting the five-day end.
  if (Global::ShouldFetchTriggerTime.Get() && !Global::EndDateCalculatedOnce.Get() && !Zero(FinalEndDate())) {
    Global::EventEndDate.Set(Global::DateText(FinalEndDate()));
  }
  const std::string end = Global::EventEndDate.Get();
  if (!end.empty()) Write(Global::seasonalEventEndDate, Global::ConvertDate(end));
  CheckChallengeConflict();
  SetLabel(GemsRequired, std::to_string(kGemCost));
  SetLabel(CoinsRequired, std::to_string(kCoinCost));
  SetLabel(GemsReward, std::to_string(kGemReward));
  SetLabel(CoinsReward, std::to_string(kCoinReward));
}

namespace {

// Turns any stored id outside the city range into -1, which ChallengeRuns tests before indexing
// its arrays.
int ChallengeCity() {
  const int city = Global::cityIDForEnableChallenge.Get();
  return city >= 0 && city < Global::totalNumberOfCities ? city : -1;
}

bool OnCityMap() {
  const MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::CitySelectionState;
}

bool ChallengeRuns(int city) {
  return city >= 0 && Global::isChallengeEnabled[city] && Global::isChallangeUnlocked[city];
}

}  // namespace

// The weekly cook-off and the feast's announcement may not share the map. When the announcement's
// first day falls within three days before to five days after the cook-off's trigger, a cook-off
// the player joined holds the feast back; one not joined is called off and moves on.
void SeasonalEventManager::CheckChallengeConflict() {
  const std::string trigger = Global::ChallengeTriggerTime.Get();
  const platform::DateTime start = StartDate();
  if (trigger.empty() || Zero(start)) return;
  const platform::DateTime t = Global::ConvertDate(trigger);
  if (Zero(t)) return;
  const platform::DateTime first = start.AddDays(-3);
  // For a cook-off on the 15th, a first announcement day from the 12th to the 20th clashes, so a
  // feast starting from the 15th to the 23rd does.
  if (first < t.AddDays(-3) || t.AddDays(5) < first) return;
  const int city = ChallengeCity();
  if (Now() <= t.AddDays(5)) {
    // Set even when no city has the cook-off; the feast is held back only if UpdateSenarioConflits
    // is set too.
    isConflictsWithChallenge = true;
    if (city < 0) return;
    if (ChallengeRuns(city)) {
      UpdateSenarioConflits = true;
      return;
    }
    Global::isChallengeEnabled[city] = false;
    Global::isChallangeUnlocked[city] = false;
    Global::SaveChallengeCityDetails();
    // With the id at -1 ChallengeCity reports none, so the announcement's button shows its
    // countdown instead of the coming-soon text.
    Global::cityIDForEnableChallenge.Set(-1);
    CalculateNextChallengeTriggerDate();
  } else if (ChallengeRuns(city) && OnCityMap()) {
    WeeklyChallenge::End();
    CalculateNextChallengeTriggerDate();
  }
}

// The cook-off runs on a month's first and third Thursdays; one that gives way to the feast moves
// from the first to the third, or from the third to the next month's first.
void SeasonalEventManager::CalculateNextChallengeTriggerDate() {
  const platform::DateTime t = Global::ConvertDate(Global::ChallengeTriggerTime.Get());
  if (Zero(t)) return;
  const platform::TimeSpan timeOfDay = t.TimeOfDay();
  int thursdays = 0;
  // Counts Thursdays up to and including the trigger's day, which gives its place in the month:
  // with Thursdays on the 1st, 8th and 15th, the 15th counts 3.
  for (int day = 1; day <= t.Day(); ++day) {
    if (platform::DateTime::Utc(t.Year(), t.Month(), day).DayOfWeek() == platform::DayOfWeek::kThursday) ++thursdays;
  }
  // Without this a Friday after the first Thursday would also count 1 and be moved.
  if (t.DayOfWeek() != platform::DayOfWeek::kThursday) return;
  std::optional<platform::DateTime> next;
  if (thursdays == 1) {
    next = t.AddDays(14);
  } else if (thursdays == 3) {
    // Starts from the next month's first day and scans forward; a Thursday turns up within seven
    // days, so the loop's ten are enough. With the 15th of a 31-day month as the third Thursday,
    // the next month begins on a Sunday and the result is its 5th.
    const platform::DateTime month = platform::DateTime::Utc(t.Year(), t.Month(), 1).AddMonths(1) + timeOfDay;
    for (int i = 0; i < 10 && !next; ++i) {
      if (month.AddDays(i).DayOfWeek() == platform::DayOfWeek::kThursday) next = month.AddDays(i);
    }
  }
  // A second, fourth or fifth Thursday keeps its date.
  if (!next) return;
  Global::ChallengeTriggerTime.Set(Global::DateText(*next));
  Global::challangeStartDate = next->Day();
  Global::challangeStartMonth = next->Month();
  Global::challangeStartYear = next->Year();
  Global::challangeStartTime = std::string("2:0:0 PM");
  Global::SaveTime();
  Global::SaveYear();
  Global::SaveMonth();
  Global::SaveDate();
}

// Both are needed: a clash was found, and the cook-off in it is one the player has joined.
bool SeasonalEventManager::ConflictHold() { return isConflictsWithChallenge && UpdateSenarioConflits; }

void SeasonalEventManager::CheckForSeasonalEventAnnouncement() {
  const platform::DateTime start = StartDate();
  if (Zero(start)) return;
  const platform::DateTime now = Now();
  // The window is half open: the start itself belongs to the event, which
  // CheckForseasonalEventTrigger tests with start <= now, so the two never overlap.
  if (start.AddDays(-3) <= now && now < start) {
    if (!Global::ShownSeasonalEventAnnouncementPopUp.Get()) Global::IsSeasonalEventSeen.Set(true);
    isSeasonalEventTriggerRunning = true;
    canEventAccouncementBeShown = true;
    canShowAnnouncementTimerForSeasonalEvent = true;
    StartRoutine(AnnouncementCountdown());
  }
}

platform::Routine SeasonalEventManager::AnnouncementCountdown() {
  ShowBadges();
  // A joined cook-off owns the clock: the feast shows no countdown of its own meanwhile.
  if (isConflictsWithChallenge && ChallengeRuns(ChallengeCity())) {
    if (platform::UiLabel* label = announcementTimerText.Get()) label->node().SetActive(false);
  }
  while (canShowAnnouncementTimerForSeasonalEvent) {
    const platform::TimeSpan left = StartDate() - Now();
    SetLabel(announcementTimerText, CountdownText(left));
    // The button counts down when there is no clash or no cook-off city; under a hold it shows the
    // coming-soon text instead.
    if (!isConflictsWithChallenge || ChallengeCity() < 0) {
      SetLabel(announcementButtonTimerText, CountdownText(left));
    } else if (ConflictHold()) {
      SetLabel(announcementButtonTimerText, TitleLinks::Localize("comingSoon1"));
    }
    if (left.TotalSeconds() < 1.0) {
      showTimerForSeasonalEvent = true;
      isSeasonalEventTriggerRunning = false;
      Global::seasonalEventAnnouncementEnded.Set(true);
      // EventCountdown's loop stops while this is set, so it is cleared before the trigger check,
      // which may start that routine.
      canShowAnnouncementTimerForSeasonalEvent = false;
      OnClickCloseAnnouncementPopUp1();
      CheckForseasonalEventTrigger();
      ShowBadges();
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
    // Joined, but outside the player's own window: the flag stored here is what
    // EvaluateSeasonalEvent and the ended popup go by.
    if (!open) Global::isSeasonalEventTimerEnded.Set(true);
  } else {
    open = !Zero(start) && start <= now && now < FinalEndDate();
  }
  if (!open) return;
  showTimerForSeasonalEvent = true;
  isSeasonalEventRunning = true;
  Global::IsSeasonalEventSeen.Set(true);
  UseLights(seasonalAnimator);
  // The trigger is checked from the evaluation and from the announcement's end, so a countdown
  // already running must not be started twice.
  if (!isSeasonalEventTimerRunning) StartRoutine(EventCountdown());
}

platform::Routine SeasonalEventManager::EventCountdown() {
  isSeasonalEventTimerRunning = true;
  SetShown(seasonalEventAnnouncementPopUp, false);
  while (showTimerForSeasonalEvent && !canShowAnnouncementTimerForSeasonalEvent) {
    // The cook-off has priority: the badges fall back to the announcement and the countdown stops
    // without ending the event.
    if (ConflictHold()) {
      ShowBadges();
      SetLabel(announcementButtonTimerText, TitleLinks::Localize("comingSoon1"));
      break;
    }
    if (Global::isSeasonalEventRewardClaimed.Get()) {
      // Does not leave at once: the rest of the pass still refreshes the badges and timers, and
      // the loop condition then ends the routine.
      showTimerForSeasonalEvent = false;
      isSeasonalEventRunning = false;
    }
    if (!EventParticipated()) ForParticipateButtonState();
    ShowBadges();
    WriteEventTimers();
    const platform::DateTime end = EventParticipated() ? PlayerEndDate() : FinalEndDate();
    // The passes are a second apart, so under one second left counts as the end rather than
    // waiting for another pass.
    if ((end - Now()).TotalSeconds() < 1.0) {
      Global::isSeasonalEventTimerEnded.Set(true);
      showTimerForSeasonalEvent = false;
      isConflictsWithChallenge = false;
      isSeasonalEventRunning = false;
      if (Shown(HalloweenParticipatePopup.Get())) CloseButton();
      ShowBadges();
      break;
    }
    co_await platform::Seconds(1.0);
  }
  // Reached by both breaks and by the loop's own end, so a later trigger check can start the
  // countdown again.
  isSeasonalEventTimerRunning = false;
}

void SeasonalEventManager::WriteEventTimers() {
  const std::string left = TimeLeftText();
  SetLabel(HaloweenPopUpTimerText, left);
  SetLabel(seasonalEventTimerText, left);
  SetLabel(joinedTimerText, left);
}

// The one badge the map shows: the announcement, the invitation, or the way in once joined.
void SeasonalEventManager::ShowBadges() {
  const bool onboarded = Global::isPastaOnBoardingDone.Get();
  const bool announced = onboarded && canShowAnnouncementTimerForSeasonalEvent;
  // A hold beats an open event: with the event running and a joined cook-off in the way, hold is
  // true and open false, so the announcement shows and the invitation, the way in and
  // HalloweenObjects are hidden.
  const bool hold = onboarded && ConflictHold() && (canShowAnnouncementTimerForSeasonalEvent || isSeasonalEventRunning);
  const bool open = onboarded && isSeasonalEventRunning && showTimerForSeasonalEvent && !hold;
  SetShown(seasonalEventAnnouncementPopUp, hold || (announced && !open));
  SetShown(HalloweenParticipateButton, open && !EventParticipated());
  SetShown(HalloweenChallengeButton, open && EventParticipated());
  SetShown(HalloweenObjects, open);
}

void SeasonalEventManager::UseLights(const std::shared_ptr<const platform::AnimatorController>& look) {
  if (platform::Animator* lights = CityCarnivalLightsAnimator.Get(); lights && look) lights->SetController(look);
}

void SeasonalEventManager::ShowMapCanvas(bool shown) { SetShownWithParent(CityMapCanvas, shown); }

bool SeasonalEventManager::PopupShown() const {
  return Shown(seasonalEventAnnouncementPopUp1.Get()) || Shown(HalloweenParticipatePopup.Get()) ||
         Shown(EventEndPopUp.Get());
}

// --- the map's taps ---

void SeasonalEventManager::SetAnnouncementPopUp() {
  if (Global::ShownSeasonalEventAnnouncementPopUp.Get()) Tap();
  SetShownWithParent(seasonalEventAnnouncementPopUp1, true);
}

void SeasonalEventManager::SetAnnouncementPopUpForButton() {
  if (Global::ShownSeasonalEventAnnouncementPopUp.Get()) Tap();
  Global::ShownSeasonalEventAnnouncementPopUp.Set(true);
  SetShownWithParent(seasonalEventAnnouncementPopUp1, true);
}

void SeasonalEventManager::OnClickCloseAnnouncementPopUp() {
  Tap();
  SetShown(seasonalEventAnnouncementPopUp, false);
}

void SeasonalEventManager::OnClickCloseAnnouncementPopUp1() {
  // AnnouncementCountdown calls this at its end whether or not the popup is up; without the test
  // the tap would sound for nothing.
  if (!Shown(seasonalEventAnnouncementPopUp1.Get())) return;
  Tap();
  SetShownWithParent(seasonalEventAnnouncementPopUp1, false);
}

void SeasonalEventManager::OnClickParticipate() {
  Tap();
  ForParticipateButtonState();
  WriteEventTimers();
  SetShownWithParent(HalloweenParticipatePopup, true);
}

void SeasonalEventManager::CloseButton() {
  Tap();
  SetShownWithParent(HalloweenParticipatePopup, false);
}

void SeasonalEventManager::ForParticipateButtonState() {
  const bool eligible = Eligible();
  SetShown(ParticipateEnable, eligible);
  SetShown(ParticipateDisable, !eligible);
  SetShown(Need18LevlsToClear, !eligible);
}

void SeasonalEventManager::TapParticipate() {
  const BuyIn answer = OnClickParticipate2();
  if (answer == BuyIn::kJoined) {
    Tap();
    SetShown(HalloweenParticipateButton, false);
    SetSeasonaleventUI();
    SetShownWithParent(HalloweenParticipatePopup, false);
    ShowBadges();
    if (CitySelectionState* map = CitySelectionState::instance()) map->SetStatScreen(static_cast<int>(kEventCity));
    return;
  }
  SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP_DISABLE);
  if (answer == BuyIn::kNotEligible) return;
  // The shortage message offers the way to the store, on the tab of what ran short.
  const bool coinsShort = answer == BuyIn::kNotEnoughCoins;
  CitySelectionState* map = CitySelectionState::instance();
  // storeID 0 goes with a coin shortage, 1 with gems. Being short of both counts as coins, because
  // OnClickParticipate2 tests them first.
  if (map) map->storeID = coinsShort ? 0 : 1;
  if (MainMenuState* title = MainMenuState::instance()) {
    title->xForLooping = 0;
    title->DisplayTextPopUp(true, TitleLinks::Localize(coinsShort ? "notEnoughCoins" : "notEnoughGems"), true, 0);
  }
  if (map) SetShown(map->storeOkButton, true);
  SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP_DISABLE);
}

void SeasonalEventManager::SetSeasonaleventUI() {
  if (!isSeasonalEventRunning) return;
  ShowBadges();
}

void SeasonalEventManager::OpenSeasonalLevels() {
  if (!isSeasonalEventRunning || !EventParticipated()) return;
  IsSeasonalEventClicked = 1;
  if (CitySelectionState* map = CitySelectionState::instance()) map->SetStatScreen(static_cast<int>(kEventCity));
}

void SeasonalEventManager::CloseSeasonalEventEndPopup() {
  Tap();
  if (Shown(EventEndPopUp.Get())) SetShownWithParent(EventEndPopUp, false);
}

// ---------------------------------------------------------------------------

bool SeasonalEventManager::Eligible() {
  // Strictly past the stored level: if the table holds 18, a latest level of 18 is refused and 19
  // passes.
  return Global::latestLevelUnlocked[kEventCity] > Global::Lfirebase_allproductUnlockedIncity[kEventCity];
}

SeasonalEventManager::BuyIn SeasonalEventManager::OnClickParticipate2() {
  Global::starsAchievedPerSeasonalEvent = {};
  Global::SaveEventStarsAchievedPerLevel();
  const bool coins = GameManager::TC() >= kCoinCost;
  const bool gems = GameManager::TG() >= kGemCost;
  // The order decides the answer when more than one thing fails: eligibility first, then coins,
  // then gems. Nothing is charged before all three hold.
  if (!Eligible()) return BuyIn::kNotEligible;
  if (!coins) return BuyIn::kNotEnoughCoins;
  if (!gems) return BuyIn::kNotEnoughGems;
  // Charges only a player not yet joined, so a repeated call cannot take the price twice.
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
  // With three days to the final end the player gets three; with eight, five days from now.
  const platform::DateTime end = left <= kPlayerDays * kDay ? finalEnd : now.AddDays(kPlayerDays);
  Write(Global::seasonalEventEndDate, end);
  Global::EventEndDate.Set(Global::DateText(end));
  // From here CalculateTime leaves EventEndDate alone, and the player keeps this end across later
  // evaluations.
  Global::EndDateCalculatedOnce.Set(true);
  return BuyIn::kJoined;
}

bool SeasonalEventManager::ClaimSeasonalReward(int levelNumber) {
  constexpr int kSeries = totalseasonalEventLevelsPerCity;
  // Pays once an edition, when a level that closes a series is reached. Zero is excluded by itself
  // because it would pass the remainder test.
  if (levelNumber <= 0 || levelNumber % kSeries != 0) return false;
  if (!isSeasonalEventRunning || Global::isSeasonalEventRewardClaimed.Get()) return false;
  // The flag and the reward land in the same storage commit at the end of the frame.
  Global::isSeasonalEventRewardClaimed.Set(true);
  GameManager::AddTC(kCoinReward);
  GameManager::AddTG(kGemReward);
  // Ends the edition but leaves the claimed flag set, so no second claim passes until TakeDates
  // sees a new edition.
  ResetSeasonalVariable();
  return true;
}

// The edition is settled at once, so a game closed before the popup shows owes nothing; the popup follows.
void SeasonalEventManager::ShowOfferEndedFunction() {
  Global::IsSeasonalEventSeen.Set(false);
  Global::isEventEndedPopUpShown.Set(true);
  // Clearing the joined and seen flags keeps the next evaluation from finding this edition ended
  // again and showing the popup once more.
  ResetSeasonalVariable();
  StartRoutine(ShowEndPopupSoon());
}

platform::Routine SeasonalEventManager::ShowEndPopupSoon() {
  co_await platform::Seconds(0.5);
  SetShownWithParent(EventEndPopUp, true);
  ShowBadges();
}

// Clears the stored edition back to no event: with the dates empty, neither the announcement nor
// the trigger check opens anything. seasonalEventEditionStart is left alone, which is how
// TakeDates knows a finished edition and does not refill its start.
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
  // Both countdown loops test these flags, so a routine still waiting ends on its next pass.
  if (SeasonalEventManager* self = instance()) {
    self->showTimerForSeasonalEvent = false;
    self->canShowAnnouncementTimerForSeasonalEvent = false;
  }
}

}  // namespace kalvette
