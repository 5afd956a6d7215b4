/*
 * Books a finished level's outcome into stored streaks, goal counters and sent-once flags, and
 * sends the analytics events that go with it. The goal counters share one pattern: a broken run is
 * reset at once, but a counter is raised only while countersOpen is true. The result screen closes
 * that switch after its first entry, so coming back to the same result raises no goal counter
 * twice. The per-level tallies and isCustomerLost are read from Global, so these calls must come
 * after the screen has settled them and before another level overwrites them.
 */
#include "level/level_result_reports.h"

#include <algorithm>
#include <string>

#include "analytics/analytics_manager.h"
#include "kitchen/street.h"
#include "level/level_result_state.h"
#include "map/city_selection_state.h"
#include "offers/ad_manager.h"
#include "offers/chinese_new_year_event.h"
#include "platform/ui_button.h"
#include "quests/gp_achievement_manager.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/stored_account.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_progress.h"

namespace kalvette::ResultReports {
namespace {

inline constexpr Stored<Int> kWinStreak{"PitchWinStreak", 0};
inline constexpr Stored<Int> kLoseStreak{"PitchLoseStreak", 0};
constexpr int kWinsToPitch = 5;
constexpr int kLossesToPitch = 2;

// The counter object is only a handle, so it can be const while Set writes the new value to
// storage.
template <typename Value>
void Raise(const Value& counter) {
  counter.Set(counter.Get() + 1);
}

void Send(AnalyticsEventName event) { AnalyticsManager::SendAnalyticsEvent(event); }

}  // namespace

int WinStreak() { return kWinStreak.Get(); }
int LoseStreak() { return kLoseStreak.Get(); }

// Each result raises one streak and clears the other, so at most one of them is above zero.
void CheckPitchButtonState(int stars) {
  if (stars > 0) {
    kWinStreak.Set(kWinStreak.Get() + 1);
    kLoseStreak.Set(0);
  } else {
    kLoseStreak.Set(kLoseStreak.Get() + 1);
    kWinStreak.Set(0);
  }
  // Offline the streaks keep growing until a result is counted online.
  if (!MenuSystem::CheckInternetConnection()) return;
  // Four wins in a row stop here; the fifth passes, as does a second loss in a row.
  if (kWinStreak.Get() < kWinsToPitch && kLoseStreak.Get() < kLossesToPitch) return;
  // Cleared before the offer is looked up, so the run is used up even when no button or running
  // offer is found below.
  kWinStreak.Set(0);
  kLoseStreak.Set(0);
  // While the summer offer runs, the panel's pitch button (when it has one) shows and opens it.
  LevelResultState* result = LevelResultState::instance();
  platform::Node* panel = result ? result->resultScreen.Get() : nullptr;
  platform::Node* pitch = panel ? panel->FindDeep("ChineseEventOfferButton") : nullptr;
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  if (!pitch || !summer || summer->GetOfferDay() == -1) return;
  pitch->SetActive(true);
  if (auto* button = pitch->GetComponent<platform::UiButton>()) {
    // The event is looked up again at the tap, because the instance found now may be gone by then.
    button->onClick.Add(*summer, [] {
      if (ChineseNewYearEvent* offer = ChineseNewYearEvent::instance()) offer->DisplayChineseOfferPopUp();
    });
  }
}

void FirstWinMarkers(int city, int levelNumber) {
  if (AdManager* ads = AdManager::instance(); ads && !ads->isAdShownOnResultScreen) {
    ads->isAdShownOnResultScreen = true;
    ads->CheckAdStatus(AdPlacement::Level_Earning_Booster);
  }
  if (!Global::IsFTUEFirstGameOverEventRegistered.Get()) {
    Global::IsFTUEFirstGameOverEventRegistered.Set(true);
    Send(AnalyticsEventName::ftue_l1_level1_cleared);
  }
  if (levelNumber == 2 && !Global::IsFTUE025_SecondLevelClear.Get()) {
    Global::IsFTUE025_SecondLevelClear.Set(true);
    Send(AnalyticsEventName::ftue_l1_second_level_clear);
  }
  // Outside the sent-once guards, so the street hears of each win passed in here, replays
  // included.
  Street::At(city).MarkLevelWon(levelNumber);
}

// levelIndex is the level's place in the star list of all streets, not its number within the
// street.
void ThreeStarBookkeeping(int stars, int city, int levelIndex, bool countersOpen) {
  if (stars != 3) {
    Global::noOfLevelClearedConsecutivelyWith3Stars.Set(0);
    return;
  }
  if (!Global::isChallengeEnabled[city] && !Global::isChallangeUnlocked[city] &&
      !CitySelectionState::isPlayButtonClicked) {
    // The key names the street being played, the one the city map sent the player to.
    const std::string key = "CITY" + std::to_string(city) + "_" + std::to_string(levelIndex);
    // The list holds each key once and the count grows only with it, so a replay with three stars
    // changes neither. City 2 with index 85 gives "CITY2_85".
    auto& list = Global::levelAllStars[city];
    if (std::find(list.begin(), list.end(), key) == list.end()) {
      list.emplace_back(key);
      ++Global::allStarLevelsCountPerCity[city];
    }
  }
  if (countersOpen) Raise(Global::noOfLevelClearedConsecutivelyWith3Stars);
}

void WonCounters(int city, bool countersOpen) {
  if (!Global::isCustomerLost && countersOpen) {
    // A street with its own run counter raises that one in place of the shared run; the overall
    // total below rises either way.
    const Stored<ScrambledB>* own = Street::At(city).Levels().noLossRun;
    Raise(own ? *own : Global::noOfLevelsClearedWithoutLosingCustomerConsecutively);
    Raise(Global::noOfAnyLevelClearedWithoutLosingCustomer);
  }
  // With no pasta ordered, 0 < 0 is false and the level counts as fully served; 2 served of 3
  // ordered resets the run.
  if (Global::noOfPastaServedInALevel < Global::noOfPastaOrderedInALevel) {
    Global::noOfLevelClearedConsecutivelyByServingAllPasta.Set(0);
  } else if (countersOpen) {
    Raise(Global::noOfLevelClearedConsecutivelyByServingAllPasta);
  }
  // Unlike pasta, this needs at least one order, and a level that falls short leaves the count as
  // it was.
  if (Global::noOfCheeseCakeOrderedInALevel > 0 &&
      Global::noOfCheeseCakeServedInALevel >= Global::noOfCheeseCakeOrderedInALevel && countersOpen) {
    Raise(Global::noOfLevelsClearedWithAllCheeseCakeServed);
  }
  // A burned dish ends only the run in a row; the overall total keeps its value.
  if (Global::isDishBurned) {
    Global::noOfLevelClearedWithoutBurningDishInARow.Set(0);
  } else {
    if (countersOpen) {
      Raise(Global::noOfLevelClearedWithoutBurningDish);
      Raise(Global::noOfLevelClearedWithoutBurningDishInARow);
    }
    // Checked after the raise so that the new count is seen, and checked even when the counters
    // are closed.
    for (GPAchievementID id : {GPAchievementID::complete15LevelsWithoutBurningDishInARow,
                               GPAchievementID::complete30LevelsWithoutBurningDishInARow,
                               GPAchievementID::complete5LevelsWithoutBurningDishInARow})
      GPAchievementManager::CheckGPAchievement(id);
  }
}

void EveryResultCounters(int city, bool countersOpen) {
  // Also runs for lost levels. A level with no tip payable (0 of 0) counts as tipped by all.
  if (Global::totalTipRecievedInALevel < Global::totalTipPayableInALevel) {
    Global::noOfLevelsClearedWithTipFromAllCustomers.Set(0);
  } else if (countersOpen) {
    Raise(Global::noOfLevelsClearedWithTipFromAllCustomers);
  }
  // A few streets also count every level that ends, won or lost, with nobody gone unserved.
  const Stored<ScrambledB>* ends = Street::At(city).Levels().noLossEnds;
  if (ends && !Global::isCustomerLost && countersOpen) Raise(*ends);
}

// The attribution reports of the street's last level, as its descriptor names them.
void StreetCompleted(int city) {
  AnalyticsManager* analytics = AnalyticsManager::Existing();
  if (!analytics) return;
  for (AnalyticsEventName report : Street::At(city).Levels().completedReports) {
    analytics->SendAdjustCustomEvents(report, {}, true);
  }
}

}  // namespace kalvette::ResultReports
