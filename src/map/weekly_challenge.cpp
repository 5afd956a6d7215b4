/*
 * Carries one challenge street from choice to payout. ChooseCity draws a street while none is set,
 * Refresh opens it once the clock is inside the window, Participate takes the price and PayIfWon
 * hands out the reward. PayIfWon and End both set the street back to -1, which lets ChooseCity
 * draw again. The phase is worked out from the stored trigger time at each call, while open,
 * bought in and won are per-street marks in Global that have to be saved after a change. The
 * random pick list lives in memory for one run.
 */
#include "map/weekly_challenge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "events/seasonal_event_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_progress.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "platform/random.h"
#include "quests/achievement_hooks.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_layout.h"
#include "state/stored_offers.h"

namespace kalvette::WeeklyChallenge {
namespace {

constexpr int kMinPlayerLevel = 3;
// The same four days as kOpenDays, in hours: PhaseAt ends the window by one and the countdown
// reaches zero by the other, so they have to change together.
constexpr double kCountdownHours = 96;

bool Unlocked(int city) { return MapTables::Look(city).openFromStart || Global::citiesUnlocked.at(city); }

bool InRange(int city) { return city >= 0 && city < Global::totalNumberOfCities; }

double DaysSinceTrigger(platform::DateTime now) { return (now - Trigger()).TotalDays(); }

// A completed challenge holds the choice shut only until the next window is announced.
void ClearCompletedMarkWhenNextWindowBegins(platform::DateTime now) {
  if (!IsChallengeForCurrentWeekCompleted.Get()) return;
  const std::string trigger = Global::ChallengeTriggerTime.Get();
  // An equal trigger is still the window that was won, so the mark stays; clearing it would let
  // ChooseCity draw a second street for the same window.
  if (trigger.empty() || trigger == CompletedChallengeWindow.Get() || Trigger().IsUnset()) return;
  if (DaysSinceTrigger(now) >= -kAnnounceDays) IsChallengeForCurrentWeekCompleted.Set(false);
}

// Streets open and neither won nor bought into, up to `last`, in the order of their numbers.
std::vector<int> OpenUnwon(int last) {
  std::vector<int> list;
  for (int city = 0; city <= last && city < Global::totalNumberOfCities; ++city) {
    if (Unlocked(city) && !Global::isChallangeCompleted[city] && !Global::isChallengeEnabled[city]) {
      list.push_back(city);
    }
  }
  return list;
}

// Once every open street that can hold one has won a challenge, they all start again, and from then
// on at every choice: the mark stays, so what was won is open to be chosen again.
void StartOverOnceAllWereWon() {
  if (!Global::IsAllChallengeCompleteOnce.Get()) {
    int open = 0;
    int won = 0;
    for (int city : MapTables::ChallengeStreets()) {
      if (Unlocked(city)) ++open;
      if (Global::isChallangeCompleted[city]) ++won;
    }
    // Without the first test, no open street and no win would compare equal, 0 to 0, and count as
    // all won. With three open and two won the marks are left as they are.
    if (open == 0 || open != won) return;
    Global::IsAllChallengeCompleteOnce.Set(true);
  }
  Global::isChallangeCompleted = {};
  Global::latestChallangeLevelUnlocked.fill(1);
  Global::starsAchievedPerChallangeLevel = {};
  Global::SaveChallangeStarsAchievedPerLevel();
  Global::SaveChallengeCityDetails();
}

// The challenge streets in a random order, less those shut or won now.
void FillPickList() {
  const std::vector<int> streets = MapTables::ChallengeStreets();
  std::vector<int> shuffled;
  // Draws until each street has turned up once, skipping repeats. The list must not name a street
  // twice, or the loop would not end.
  while (shuffled.size() < streets.size()) {
    const int city = streets[platform::GameRandom().Range(0, static_cast<int>(streets.size()))];
    if (std::ranges::find(shuffled, city) == shuffled.end()) shuffled.push_back(city);
  }
  pickListFilled = true;
  std::erase_if(shuffled, [](int city) { return Global::isChallangeCompleted[city] || !Unlocked(city); });
  pickList.insert(pickList.end(), shuffled.begin(), shuffled.end());
  for (std::size_t i = 0; i < pickList.size() && i < Global::randomCitiesChallengeArray.size(); ++i) {
    Global::randomCitiesChallengeArray[i] = pickList[i];
  }
}

// Needs a list with at least one street, which ChooseCity checks first. It draws again while the
// result is the street last ended or paid; a lone street is accepted even then, as the loop would
// otherwise not end.
int DrawFromPickList() {
  const int size = static_cast<int>(pickList.size());
  int index = platform::GameRandom().Range(0, size);
  while (size > 1 && pickList[static_cast<std::size_t>(index)] == Global::preCityIDForEnableChallenge) {
    index = platform::GameRandom().Range(0, size);
  }
  Global::UniqueIndexForRandomChallenge.Set(index);
  return pickList[static_cast<std::size_t>(index)];
}

// Each street first counted open for a challenge marks its analytics segment once. A segment that
// another report sends once (a street's completion) is left to that report: marking it here would
// keep that street's completion from ever being reported.
void MarkOpenStreetsSegments(const std::vector<int>& open) {
  auto ownedByCompletion = [](int segment) {
    for (int city = 0; city < MapTables::kStreets; ++city) {
      if (MapTables::Look(city).completedSegment == segment) return true;
    }
    return false;
  };
  for (int city : open) {
    // Lfirebase_Unlocked is the mark for once only. It is set below even when the segment is out
    // of range or left to the completion report, so the street is not looked at again.
    if (Global::Lfirebase_Unlocked[city]) continue;
    const int segment = stored_layout::ChallengeOpenSegment(city);
    const bool inTable = segment >= 0 && segment < static_cast<int>(Global::seg_container.size());
    if (inTable && !ownedByCompletion(segment) && !Global::seg_container[static_cast<std::size_t>(segment)]) {
      Global::seg_container[static_cast<std::size_t>(segment)] = true;
      Global::seg_temp_container[static_cast<std::size_t>(segment)] = true;
    }
    Global::Lfirebase_Unlocked[city] = true;
    Global::SaveLFiredUnlock(city);
  }
}

// Every field the spend or gift report reads is written here, so that none
// is left over from the purchase reported before it.
void Report(bool sunk, const std::string& kind, Reward amounts, int city) {
  if (sunk) {
    Global::isSeasonalEventBoughtIn = false;
    Global::sinkType = kind;
    Global::gcSunk = std::to_string(amounts.coins);
    Global::pcSunk = std::to_string(amounts.gems);
    Global::gcSunkDouble = amounts.coins;
    Global::pcSunkDouble = amounts.gems;
    Global::upgradeName = MapTables::AnalyticsName(city);
    Global::itemCurrentUpgradeLevel = 0;
    Global::currencySunkNameForSwrve = "challenge_mode_unlock." + AnalyticsManager::GetCityNameBasedOnID(city);
  } else {
    Global::sourceType = kind;
    Global::gcSourced = std::to_string(amounts.coins);
    Global::pcSourced = std::to_string(amounts.gems);
    Global::gcSourcedDouble = amounts.coins;
    Global::pcSourcedDouble = amounts.gems;
    Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + amounts.coins);
    Global::monetizedPCCollection.Set(Global::monetizedPCCollection.Get() + amounts.gems);
    Global::sourceName = MapTables::AnalyticsName(city);
    Global::offerID = "null";
    Global::pitchResult = "null";
    Global::pitchID = std::to_string(Global::challengeCountForAnalytics.Get());
  }
  Global::locationNoForAnalytics.Set(city + 1);
  AnalyticsManager::SendAnalyticsEvent(sunk ? AnalyticsEventName::currency_sunk : AnalyticsEventName::currency_sourced);
}

// Levels won in a row from the first, plus one: the level the street's truck drives to.
int LatestLevel(int city) {
  // Counts from index 0 and stops at the first level without stars: stars on levels 0, 1 and 3
  // give 2 won and a result of 3. With the whole street won the result is one past its level
  // count.
  int won = 0;
  while (won < MapTables::LevelsIn(city) && CityProgress::StarsOf(city, CityProgress::Board::kNormal, won) > 0) ++won;
  return won + 1;
}

}  // namespace

platform::DateTime Now() { return SessionHandler::CurrentTimeFromServer(); }

platform::DateTime Trigger() {
  const std::string text = Global::ChallengeTriggerTime.Get();
  return text.empty() ? platform::DateTime() : Global::ConvertDate(text);
}

Phase PhaseAt(platform::DateTime now) {
  if (Trigger().IsUnset()) return Phase::kNone;
  const double days = DaysSinceTrigger(now);
  // Both borders belong to the later phase: exactly 3 days before the trigger is kAnnounced, the
  // trigger itself is kOpen and exactly 4 days after it is kOver.
  if (days < -kAnnounceDays) return Phase::kNone;
  if (days < 0) return Phase::kAnnounced;
  return days < kOpenDays ? Phase::kOpen : Phase::kOver;
}

void AdoptTrigger(std::string_view offered, platform::DateTime now) {
  if (offered.empty() || Global::ConvertDate(offered).IsUnset()) return;
  // A readable stored time stays even while it is still far ahead, so a new offer cannot move a
  // window that is announced or running.
  if (!Trigger().IsUnset() && PhaseAt(now) != Phase::kOver) return;
  Global::ChallengeTriggerTime.Set(std::string(offered));
}

int City() {
  const int city = Global::cityIDForEnableChallenge.Get();
  // A stored id outside the range reads as -1, so callers need to test only for a negative street.
  return city >= 0 && city <= Global::totalCitiesImplementedForChallengeMode ? city : -1;
}

bool IsOpen(int city) { return InRange(city) && city == City() && Global::isChallangeUnlocked[city]; }

bool BoughtIn(int city) { return IsOpen(city) && Global::isChallengeEnabled[city]; }

bool BoardShown(int city) {
  return InRange(city) && Global::isChallangeUnlocked[city] && Global::isChallengeEnabled[city] &&
         !CitySelectionState::isPlayButtonClicked;
}

void ChooseCity() {
  if (!Global::isCarnivalChallengeOn) return;
  ClearCompletedMarkWhenNextWindowBegins(Now());
  // The seasonal event holds the choice while its announcement meets the challenge's window, and a
  // challenge that ran out offline holds it until the player has heard so.
  if (SeasonalEventManager::isConflictsWithChallenge || IsChallengeForCurrentWeekCompleted.Get() ||
      SessionHandler::IsChallengeExpiredWithoutInternet() || City() != -1) {
    return;
  }
  if (PlayerExperience::PL() < kMinPlayerLevel) return;
  // Both lists are taken before the start-over clears the won marks. When every open street up to
  // the challenge limit was won, challengeStreets is therefore empty and no segments are marked at
  // the end.
  const std::vector<int> challengeStreets = OpenUnwon(Global::totalCitiesImplementedForChallengeMode);
  const std::vector<int> allStreets = OpenUnwon(Global::totalCitiesImplemented);
  StartOverOnceAllWereWon();
  if (!pickListFilled) {
    Global::UniqueIndexForRandomChallenge.Set(0);
    FillPickList();
  }
  // A street won since the list was made is not chosen again in this run: its fifteen levels still
  // stand won, and its reward would be paid again at once.
  std::erase_if(pickList, [](int city) { return Global::isChallangeCompleted[city]; });
  if (pickList.empty()) return;
  Global::cityIDForEnableChallenge.Set(DrawFromPickList());
  Global::ChallengeFirstTime.Set(false);
  if (!challengeStreets.empty()) MarkOpenStreetsSegments(allStreets);
}

bool Refresh(platform::DateTime now) {
  const int city = City();
  if (city < 0 || !Global::isCarnivalChallengeOn) return false;
  switch (PhaseAt(now)) {
    case Phase::kOpen:
      if (!Global::isChallangeUnlocked[city]) {
        Global::isChallangeUnlocked[city] = true;
        IscarnivalParticipationPopupSurfaced.Set(false);
        Global::SaveChallengeCityDetails();
      }
      return false;
    case Phase::kOver:
      // A street that was chosen but not opened in time is not ended: it stays the chosen street,
      // and the next window takes it without a new draw.
      if (!Global::isChallangeUnlocked[city] && !Global::isChallengeEnabled[city]) return false;
      End();
      return true;
    default:
      return false;
  }
}

// Works without a chosen street too: then just the marks shared by all streets are cleared. The
// street has to be read before its id goes back to -1, and it is kept as
// preCityIDForEnableChallenge so that the next draw avoids it when there is another to take.
void End() {
  const int city = City();
  IscarnivalParticipationPopupSurfaced.Set(false);
  Global::IsChallengeTimerStarted.Set(false);
  if (city >= 0) {
    Global::isChallangedtimerEnd[city] = true;
    Global::SaveChallangedtimerEnd(city);
    Global::preCityIDForEnableChallenge = city;
  }
  Global::isChallangeUnlocked = {};
  Global::isChallengeEnabled = {};
  Global::cityIDForEnableChallenge.Set(-1);
  Global::SaveChallangeTimer();
  Global::SaveChallengeCityDetails();
}

int RequiredLevels(int city) { return InRange(city) ? Global::Lfirebase_allproductUnlockedIncity[city] : 0; }

BuyIn Participate(int city) {
  if (!IsOpen(city)) return BuyIn::kNeedsLevels;
  // Worked out afresh from the stars, so the test below does not rest on an older value. With 5
  // levels required, 4 won in a row give 5 and are refused, while 5 won give 6 and pass.
  Global::latestLevelUnlocked[city] = LatestLevel(city);
  if (Global::latestLevelUnlocked[city] <= RequiredLevels(city)) return BuyIn::kNeedsLevels;
  const int coins = Global::challengeCoinCost[city];
  const int gems = Global::challengeGemCost[city];
  if (GameManager::TC() < coins) return BuyIn::kShortOfCoins;
  if (GameManager::TG() < gems) return BuyIn::kShortOfGems;
  Global::isChallengeEnabled[city] = true;
  Global::SaveChallengeCityDetails();
  GameManager::SetTC(GameManager::TC() - coins);
  GameManager::SetTG(GameManager::TG() - gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::totalCoinsSpent.Set(Global::totalCoinsSpent.Get() + coins);
  Global::totalGemsSpent.Set(Global::totalGemsSpent.Get() + gems);
  Global::totalChallengesBoughtin.Set(Global::totalChallengesBoughtin.Get() + 1);
  AchievementHooks::CityBought();
  Report(true, "Challenge Mode Buy In", {coins, gems}, city);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::challenge_bought_in);
  return BuyIn::kBought;
}

Reward RewardOf(int city) {
  if (!InRange(city)) return {};
  // Despite its name the multiplier is used as a plain factor, and the fraction is cut off: 25
  // coins at 1.5 pay 37.
  const float multiplier = Global::carnivalChallengeRewardMultipierInPercent;
  return {static_cast<int>(static_cast<float>(Global::challengeCoinRewarded[city]) * multiplier),
          static_cast<int>(static_cast<float>(Global::challengeGemRewarded[city]) * multiplier)};
}

std::optional<Reward> PayIfWon(bool acceptMark) {
  const int city = City();
  // The first payment sets the street back to -1, so a repeated call leaves here and pays nothing.
  if (city < 0) return std::nullopt;
  const bool won = CityProgress::ChallengeLevelsWon(city) == MapTables::kChallengeLevels;
  if (!won && !(acceptMark && Global::isChallangeCompleted[city])) return std::nullopt;
  const Reward reward = RewardOf(city);
  GameManager::AddTC(reward.coins);
  GameManager::AddTG(reward.gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  // Raised before Report, which sends the count as pitchID: a stored count of 3 goes out as 4.
  Global::challengeCountForAnalytics.Set(Global::challengeCountForAnalytics.Get() + 1);
  Report(false, "Challenge Mode Reward", reward, city);
  Global::isChallangeCompleted[city] = true;
  Global::isChallangeRewardClaimed[city] = true;
  Global::isChallengeEnabled[city] = false;
  Global::isChallangeUnlocked[city] = false;
  Global::IsChallengeTimerStarted.Set(false);
  IscarnivalParticipationPopupSurfaced.Set(false);
  IsChallengeForCurrentWeekCompleted.Set(true);
  // Ties the completed mark to this window; ClearCompletedMarkWhenNextWindowBegins compares it
  // with the trigger stored by then.
  CompletedChallengeWindow.Set(Global::ChallengeTriggerTime.Get());
  Global::preCityIDForEnableChallenge = city;
  Global::cityIDForEnableChallenge.Set(-1);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::challenge_completed);
  Global::SaveChallangeTimer();
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();
  return reward;
}

std::string TimeLeftText(platform::DateTime now) {
  // At 66.5 hours after the trigger 29.5 hours are left, shown as 1d:5h:30m. Before the trigger
  // the subtracted span is negative and adds to the 96 hours: a day ahead reads 5d:0h:0m.
  const platform::TimeSpan left = platform::TimeSpan::FromHours(kCountdownHours) - (now - Trigger());
  if (left.TotalSeconds() <= 0) return "0d:0h:0m";
  return fmt::format("{}d:{}h:{}m", left.Days(), left.Hours(), left.Minutes());
}

double FractionLeft(platform::DateTime now) {
  const double hoursLeft = kCountdownHours - (now - Trigger()).TotalHours();
  // A day into the window gives 72 / 96, or 0.75. The clamp holds the value at 1 before the
  // trigger and at 0 once the window is over.
  return std::clamp(hoursLeft / kCountdownHours, 0.0, 1.0);
}

}  // namespace kalvette::WeeklyChallenge
