#include "map/weekly_challenge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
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
#include "state/stored_offers.h"

namespace kalvette::WeeklyChallenge {
namespace {

constexpr int kMinPlayerLevel = 3;
constexpr double kCountdownHours = 96;

bool Unlocked(int city) { return MapTables::Look(city).openFromStart || Global::citiesUnlocked.at(city); }

bool InRange(int city) { return city >= 0 && city < Global::totalNumberOfCities; }

double DaysSinceTrigger(platform::DateTime now) { return (now - Trigger()).TotalDays(); }

// A completed challenge holds the choice shut only until the next window is announced.
void ClearCompletedMarkWhenNextWindowBegins(platform::DateTime now) {
  if (!IsChallengeForCurrentWeekCompleted.Get()) return;
  const std::string trigger = Global::ChallengeTriggerTime.Get();
  if (trigger.empty() || trigger == CompletedChallengeWindow.Get() || Trigger().IsUnset()) return;
  if (DaysSinceTrigger(now) >= -kAnnounceDays) IsChallengeForCurrentWeekCompleted.Set(false);
}

std::vector<int> Candidates() {
  std::vector<int> list;
  for (int city : MapTables::ChallengeStreets()) {
    if (Unlocked(city) && !Global::isChallangeCompleted[city] && !Global::isChallengeEnabled[city]) {
      list.push_back(city);
    }
  }
  return list;
}

// Every street that can hold one has completed a challenge: they all start again.
void StartOverWhenAllCompleted() {
  bool any = false;
  for (int city : MapTables::ChallengeStreets()) {
    if (!Unlocked(city)) continue;
    any = true;
    if (!Global::isChallangeCompleted[city]) return;
  }
  if (!any) return;
  Global::IsAllChallengeCompleteOnce.Set(true);
  Global::isChallangeCompleted = {};
  Global::latestChallangeLevelUnlocked.fill(1);
  Global::starsAchievedPerChallangeLevel = {};
  Global::SaveChallangeStarsAchievedPerLevel();
  Global::SaveChallengeCityDetails();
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
  if (days < -kAnnounceDays) return Phase::kNone;
  if (days < 0) return Phase::kAnnounced;
  return days < kOpenDays ? Phase::kOpen : Phase::kOver;
}

void AdoptTrigger(std::string_view offered, platform::DateTime now) {
  if (offered.empty() || Global::ConvertDate(offered).IsUnset()) return;
  if (!Trigger().IsUnset() && PhaseAt(now) != Phase::kOver) return;
  Global::ChallengeTriggerTime.Set(std::string(offered));
}

int City() {
  const int city = Global::cityIDForEnableChallenge.Get();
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
  if (IsChallengeForCurrentWeekCompleted.Get() || City() != -1) return;
  if (PlayerExperience::PL() < kMinPlayerLevel) return;
  StartOverWhenAllCompleted();
  const std::vector<int> list = Candidates();
  if (list.empty()) return;
  int pick = list[platform::GameRandom().Range(0, static_cast<int>(list.size()))];
  while (list.size() > 1 && pick == Global::preCityIDForEnableChallenge) {
    pick = list[platform::GameRandom().Range(0, static_cast<int>(list.size()))];
  }
  Global::cityIDForEnableChallenge.Set(pick);
  Global::ChallengeFirstTime.Set(false);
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
      if (!Global::isChallangeUnlocked[city] && !Global::isChallengeEnabled[city]) return false;
      End();
      return true;
    default:
      return false;
  }
}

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
  const float multiplier = Global::carnivalChallengeRewardMultipierInPercent;
  return {static_cast<int>(static_cast<float>(Global::challengeCoinRewarded[city]) * multiplier),
          static_cast<int>(static_cast<float>(Global::challengeGemRewarded[city]) * multiplier)};
}

std::optional<Reward> PayIfWon(bool acceptMark) {
  const int city = City();
  if (city < 0) return std::nullopt;
  const bool won = CityProgress::ChallengeLevelsWon(city) == MapTables::kChallengeLevels;
  if (!won && !(acceptMark && Global::isChallangeCompleted[city])) return std::nullopt;
  const Reward reward = RewardOf(city);
  GameManager::AddTC(reward.coins);
  GameManager::AddTG(reward.gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::challengeCountForAnalytics.Set(Global::challengeCountForAnalytics.Get() + 1);
  Report(false, "Challenge Mode Reward", reward, city);
  Global::isChallangeCompleted[city] = true;
  Global::isChallangeRewardClaimed[city] = true;
  Global::isChallengeEnabled[city] = false;
  Global::isChallangeUnlocked[city] = false;
  Global::IsChallengeTimerStarted.Set(false);
  IscarnivalParticipationPopupSurfaced.Set(false);
  IsChallengeForCurrentWeekCompleted.Set(true);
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
  const platform::TimeSpan left = platform::TimeSpan::FromHours(kCountdownHours) - (now - Trigger());
  if (left.TotalSeconds() <= 0) return "0d:0h:0m";
  return fmt::format("{}d:{}h:{}m", left.Days(), left.Hours(), left.Minutes());
}

double FractionLeft(platform::DateTime now) {
  const double hoursLeft = kCountdownHours - (now - Trigger()).TotalHours();
  return std::clamp(hoursLeft / kCountdownHours, 0.0, 1.0);
}

}  // namespace kalvette::WeeklyChallenge
