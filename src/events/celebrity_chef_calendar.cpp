/*
 * Plain date arithmetic on the times passed in, with no state kept between calls. The gate
 * compares version numbers and returns a step that describes the changes without making them; a
 * field left at its default means nothing to do.
 */
#include "events/celebrity_chef_calendar.h"

#include "state/date_text.h"

namespace kalvette {

namespace {

// Whole periods since the start, toward zero: the days just before the start still count as the first.
int Counted(platform::DateTime start, platform::DateTime now, int days) {
  // With 7-day periods, 6.9 days gives 0 + 1 = 1, and exactly 7 days gives 2.
  return static_cast<int>((now - start).TotalDays() / days) + 1;
}

}  // namespace

int CelebrityChefVersion(platform::DateTime start, platform::DateTime now) { return Counted(start, now, 7); }

int CelebrityChefPeriod(platform::DateTime start, platform::DateTime now) { return Counted(start, now, 28); }

platform::DateTime CelebrityChefRunEnd(platform::DateTime seen) {
  // Stepping a day first sends a Saturday to the next one, 7 days on.
  platform::DateTime end = seen.AddDays(1);
  while (end.DayOfWeek() != platform::DayOfWeek::kSaturday) end = end.AddDays(1);
  return end;
}

bool CelebrityChefWindowOpen(std::string_view startText, std::string_view endText, platform::DateTime now) {
  const platform::DateTime start = Global::ConvertDate(startText);
  const platform::DateTime end = Global::ConvertDate(endText);
  // Without this test an unreadable start would pass as long past.
  if (start == platform::DateTime::MinValue() || end == platform::DateTime::MinValue()) return false;
  return now > start && now < end;
}

CelebrityChefStep CelebrityChefGate(int current, int running, int ended, bool endedForCheck, bool hasOwnEnd,
                                    platform::DateTime now) {
  CelebrityChefStep step;
  if (current == ended) {
    step.alreadyEnded = true;
    return step;
  }
  if (running != 0 && current != running && !endedForCheck) {
    // The first version has nothing before it to close.
    step.closeOld = current != 1;
    step.ownEnd = CelebrityChefRunEnd(now);
    step.running = current;
    return step;
  }
  // The same version with an end already stored gets an empty step, so repeated passes do not
  // postpone the end.
  if (!hasOwnEnd || current != running) step.ownEnd = CelebrityChefRunEnd(now);
  return step;
}

}  // namespace kalvette
