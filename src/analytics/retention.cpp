// Retention events: one per account for each day bracket reached since the first launch.

#include <cmath>
#include <string>

#include "analytics/session_books.h"
#include "offers/daily_reward_system.h"
#include "platform/camera.h"
#include "platform/services.h"
#include "shell/menu_system.h"
#include "state/stored_session.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using Event = AnalyticsManager::AnalyticsEventName;

// One row of the day table, looked up by day in RetentionEventFor and by event in
// RetentionEventName.
struct Bracket {
  int fromDay, toDay;  // both included
  std::optional<Event> event;
  // Forms the end of the stored key, so changing a name makes accounts that already reported the
  // event report it again.
  const char* name;
};
// Some brackets have no event: a player seen on day 25 has passed d14 and not yet d30.
constexpr int kForever = 1 << 30;
// The rows run from day 0 without gap or overlap, so a day matches one row at most; a new row has
// to keep this.
const Bracket kBrackets[] = {
    {0, 0, std::nullopt, ""},
    {1, 2, Event::Seg_retention_d1_passed, "Seg_retention_d1_passed"},
    {3, 6, Event::Seg_retention_d3_passed, "Seg_retention_d3_passed"},
    {7, 13, Event::Seg_retention_d7_passed, "Seg_retention_d7_passed"},
    {14, 21, Event::Seg_retention_d14_passed, "Seg_retention_d14_passed"},
    {22, 30, std::nullopt, ""},
    {31, 45, Event::Seg_retention_d30_passed, "Seg_retention_d30_passed"},
    {46, 60, std::nullopt, ""},
    {61, 75, Event::Seg_retention_d60_passed, "Seg_retention_d60_passed"},
    {76, 90, std::nullopt, ""},
    {91, 179, Event::Seg_retention_d90_passed, "Seg_retention_d90_passed"},
    {180, 359, Event::Seg_retention_d180_passed, "Seg_retention_d180_passed"},
    {360, kForever, Event::Seg_retention_d360_passed, "Seg_retention_d360_passed"},
};

// A row without an event is passed over, since an empty optional never equals an event.
const char* RetentionEventName(Event event) {
  for (const Bracket& b : kBrackets) {
    if (b.event == event) return b.name;
  }
  return "";
}

}  // namespace

namespace SessionBooks {

// Day 8 falls in 7 to 13 and gives the d7 event. A player away from day 2 to day 8 gets no d3
// event on return, as only the current bracket counts. A negative day matches no row.
std::optional<Event> RetentionEventFor(int days) {
  for (const Bracket& b : kBrackets) {
    if (days >= b.fromDay && days <= b.toDay) return b.event;
  }
  return std::nullopt;
}

void RetentionCheck(MenuSystem& menu) {
  // Has to come before the span is taken, so that a first launch is measured from its own date.
  // FirstLaunchStep clears the flag, so this check must run ahead of it.
  if (Global::IsFirstLaunch.Get()) DailyRewardSystem::SetFirstLaunchDate(platform::Services::Clock().LocalNow());
  const platform::TimeSpan since = platform::Services::Clock().LocalNow() - DailyRewardSystem::firstLaunchDate();
  // A clock set back to three days before the first launch gives -3, which counts as day 3.
  if (auto event = RetentionEventFor(std::abs(since.Days()))) FireRetentionEvent(*event);
}

void FireRetentionEvent(Event event) {
  const std::string key = std::string("RetentionEvent_") + RetentionEventName(event);
  // The presence of the key decides, not its text.
  if (VX_Data::HasKey(key)) return;
  // Marked before sending, so the event is not tried a second time.
  VX_Data::SetString(key, "fired");
  AnalyticsManager::SendAnalyticsEvent(event);
}

}  // namespace SessionBooks

}  // namespace kalvette
