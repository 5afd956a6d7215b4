#include "sandbox/challenge_calendar.h"

namespace sandbox {
namespace {

// The n-th Thursday (1-based) of the month that `day` lies in, at midnight.
platform::DateTime NthThursday(platform::DateTime day, int n) {
  platform::DateTime first = platform::DateTime::Utc(day.Year(), day.Month(), 1);
  int offset = (static_cast<int>(platform::DayOfWeek::kThursday) - static_cast<int>(first.DayOfWeek()) + 7) % 7;
  return first.AddDays(offset + 7 * (n - 1));
}

}  // namespace

platform::DateTime CurrentCookOff(platform::DateTime localNow) {
  // From the month before (a cook-off that opened late last month may still run) on.
  platform::DateTime month = platform::DateTime::Utc(localNow.Year(), localNow.Month(), 1).AddMonths(-1);
  for (int i = 0; i < 4; ++i, month = month.AddMonths(1)) {
    for (int n : {1, 3}) {
      const platform::DateTime start = NthThursday(month, n);
      if ((localNow - start).TotalDays() < kCookOffDays) return start;
    }
  }
  return NthThursday(month, 1);
}

std::string CurrentCookOffText(platform::DateTime localNow) { return CurrentCookOff(localNow).ToString(); }

}  // namespace sandbox
