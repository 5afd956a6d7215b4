#pragma once
// The books a scene's screen machine keeps on the player's runs: sessions and
// their time, the first launch, how the game was launched, the quest
// experiment's bucket, retention events once per account, and a level left by
// quitting. Each step runs at a fixed point of the screen machine's life; the
// once-per-run ones are guarded by its static flags.

#include <optional>
#include <string>

#include "analytics/analytics_manager.h"
#include "shell/menu_state.h"

namespace kalvette {

class MenuSystem;

namespace SessionBooks {

// When the screen machine is created: the first launch date on a first launch, and the retention event due.
void RetentionCheck(MenuSystem& menu);
// The retention event, once per account.
void FireRetentionEvent(AnalyticsManager::AnalyticsEventName event);
// Scene start, once per run: counts the session and reports the player's age and frequency.
void SessionStep();
// Scene start, first launch only: the new player's markers and the device segment.
void FirstLaunchStep();
// Scene start, once per run: how the game was launched.
void LaunchReport();
// Scene start, once per run: the quest experiment's bucket.
void QuestAssignment();
// The application quits.
void QuitReport(StateID current);
// A level left unfinished: its attempt, then the abandonment.
void ReportAbandonedLevel();

// The retention event for whole days since the first launch (absolute), if that bracket has one.
std::optional<AnalyticsManager::AnalyticsEventName> RetentionEventFor(int days);
// The first launch date as stored; an absent key reads as the game clock's time.
std::string FirstLaunchDateText();

}  // namespace SessionBooks
}  // namespace kalvette
