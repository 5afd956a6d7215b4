// The celebrity-chef event's weekly versions, 28-day periods and run ends, its
// window read from the server's texts, and what a gate pass does with a run.

#include <gtest/gtest.h>

#include "events/celebrity_chef_calendar.h"

namespace kalvette::testing {
namespace {

using platform::DateTime;

// Dates here are all UTC in 2026, so a case names just month, day and hour; leaving the hour out
// means midnight.
DateTime At(int m, int d, int h = 0) { return DateTime::Utc(2026, m, d, h); }

TEST(CelebrityChefCalendar, VersionsCountWeeksAndPeriodsFourWeeksFromTheStart) {
  // The 10:00 start makes the hour matter: 10 January at 9:00 is an hour short of seven days and
  // still version 1, at 10:00 it is version 2.
  const DateTime start = At(1, 3, 10);
  struct Case {
    DateTime now;
    int version, period;
  } cases[] = {
      {At(1, 3, 10), 1, 1},  {At(1, 10, 9), 1, 1}, {At(1, 10, 10), 2, 1},
      {At(1, 31, 10), 5, 2}, {At(1, 1), 1, 1},  // less than a week before the start still counts as the first
      {At(12, 25), 51, 13},
  };
  // Both numbers are whole spans elapsed plus one: 25 December at midnight is 355 full days on, so
  // 355 / 7 + 1 = 51 and 355 / 28 + 1 = 13.
  for (const Case& c : cases) {
    EXPECT_EQ(CelebrityChefVersion(start, c.now), c.version) << c.now.ToString();
    EXPECT_EQ(CelebrityChefPeriod(start, c.now), c.period) << c.now.ToString();
  }
  // Division drops the fraction toward zero: two days early still gives 0 + 1 = 1, but eight days
  // early gives -1 + 1 = 0.
  EXPECT_EQ(CelebrityChefVersion(start, At(1, 3, 10) - platform::TimeSpan::FromDays(8)), 0);
}

TEST(CelebrityChefCalendar, ARunEndsOnTheFirstSaturdayAfterItWasSeen) {
  // The hour of the sighting carries over to the end; only the day moves, by one to seven days.
  EXPECT_EQ(CelebrityChefRunEnd(At(1, 7, 15)), At(1, 10, 15)) << "a Wednesday";
  EXPECT_EQ(CelebrityChefRunEnd(At(1, 10, 15)), At(1, 17, 15)) << "a Saturday gives the next one";
  EXPECT_EQ(CelebrityChefRunEnd(At(1, 9, 23)), At(1, 10, 23)) << "a Friday";
}

TEST(CelebrityChefCalendar, TheWindowReadsTheServersDatesWithoutThrowing) {
  const DateTime now = At(2, 1);
  EXPECT_TRUE(CelebrityChefWindowOpen("2026-01-03 00:00:00", "2036-01-03 00:00:00", now));
  EXPECT_TRUE(CelebrityChefWindowOpen("1/3/2026 10:00:00 AM", "2036-01-03", now)) << "another form reads too";
  EXPECT_FALSE(CelebrityChefWindowOpen("soon", "2036-01-03 00:00:00", now)) << "an unreadable date keeps it shut";
  EXPECT_FALSE(CelebrityChefWindowOpen("", "", now));
  // The start equals `now` to the second here, which pins the lower bound as exclusive.
  EXPECT_FALSE(CelebrityChefWindowOpen("2026-02-01 00:00:00", "2036-01-03 00:00:00", now)) << "strictly after";
}

TEST(CelebrityChefCalendar, ANewVersionClosesTheOldRunAndGivesTheNextItsOwnEnd) {
  const DateTime now = At(1, 14, 12);  // a Wednesday
  const DateTime saturday = At(1, 17, 12);
  struct Case {
    const char* what;
    int current, running, ended;
    bool endedForCheck, hasOwnEnd;
    // Fields a row leaves out keep the struct's defaults, so `{}` expects the gate to ask for
    // nothing.
    CelebrityChefStep step;
  } cases[] = {
      {"the version already ended", 3, 3, 3, true, true, {.alreadyEnded = true}},
      {"a new version while the old is open",
       3,
       2,
       1,
       false,
       true,
       {.closeOld = true, .ownEnd = saturday, .running = 3}},
      {"the first version has nothing to close", 1, 5, -1, false, true, {.ownEnd = saturday, .running = 1}},
      {"the old one already closed", 3, 2, 2, true, true, {.ownEnd = saturday}},
      {"the same version with its end", 3, 3, 2, false, true, {}},
      {"the same version without an end yet", 3, 3, 2, false, false, {.ownEnd = saturday}},
  };
  for (const Case& c : cases) {
    const CelebrityChefStep s = CelebrityChefGate(c.current, c.running, c.ended, c.endedForCheck, c.hasOwnEnd, now);
    // All four fields are compared in each row, so a step set without being expected fails too.
    EXPECT_EQ(s.alreadyEnded, c.step.alreadyEnded) << c.what;
    EXPECT_EQ(s.closeOld, c.step.closeOld) << c.what;
    EXPECT_EQ(s.ownEnd, c.step.ownEnd) << c.what;
    EXPECT_EQ(s.running, c.step.running) << c.what;
  }
}

}  // namespace
}  // namespace kalvette::testing
