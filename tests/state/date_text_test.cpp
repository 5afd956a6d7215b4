/*
 * Checks the conversions between dates, Unix timestamps in seconds and stored date texts, and the
 * local game clock. The offset set on the fixture's clock decides what counts as local, so a test
 * sets it before converting. Text that ConvertDate cannot read gives the zero date and one warning
 * instead of a failure.
 */
#include "state/date_text.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "state/game_clock.h"
#include "state_fixture.h"

namespace kalvette {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using testing::StateTest;

TEST_F(StateTest, ADateComesBackAsWrittenInEveryTimeZone) {
  // The dates reach before 1970, where timestamps are negative, and one second past the largest
  // signed 32-bit timestamp, 2038-01-19 03:14:07 UTC.
  const DateTime dates[] = {DateTime::Utc(2027, 3, 14, 9, 26, 53), DateTime::Utc(1970, 1, 1, 5, 30),
                            DateTime::Utc(1969, 12, 31, 23, 59, 59), DateTime::Utc(2038, 1, 19, 3, 14, 8)};
  // A negative half-hour offset needs the sign on both parts: -9 hours and -30 minutes make -9:30.
  const TimeSpan zones[] = {TimeSpan(), TimeSpan(0, 5, 30, 0), TimeSpan(0, -8, 0, 0), TimeSpan(0, 14, 0, 0),
                            TimeSpan(0, -9, -30, 0)};
  for (TimeSpan zone : zones) {
    clock->SetUtcOffset(zone);
    for (DateTime date : dates) {
      EXPECT_EQ(Global::ConvertTimestampToDateTimeLocal(Global::ConvertDatetimeToTimestamp(date)), date)
          << date.ToString() << " at " << zone.TotalHours();
      EXPECT_EQ(Global::ConvertDate(Global::DateText(date)), date);
    }
  }
}

TEST_F(StateTest, TimestampsCountFromMidnightUtc) {
  clock->SetUtcOffset(TimeSpan(0, 2, 0, 0));
  EXPECT_EQ(Global::ConvertTimestampToDateTimeLocal(0), DateTime::Utc(1970, 1, 1, 2));
  EXPECT_EQ(Global::ConvertTimestampToDateTimeUTC(86400), DateTime::Utc(1970, 1, 2));
  // A device at UTC+05:30 sees its local 05:30 as the epoch.
  clock->SetUtcOffset(TimeSpan(0, 5, 30, 0));
  EXPECT_EQ(Global::ConvertDatetimeToTimestamp(DateTime::Utc(1970, 1, 1, 5, 30)), 0);
  // Local midnight at +05:30 comes five and a half hours before the epoch: -(5 * 3600 + 30 * 60) =
  // -19800.
  EXPECT_EQ(Global::ConvertDatetimeToTimestamp(DateTime::Utc(1970, 1, 1)), -19800);
}

TEST_F(StateTest, DateTextsInTheirStoredForms) {
  struct Case {
    std::string_view text;
    DateTime expected;
    bool warns;
  };
  // A 13 cannot be a month, so "2019-13-05" is retried as 13 May; "31/31" fails in both orders and
  // gives the zero date.
  const Case cases[] = {
      {"2027-01-07 12:00:00", DateTime::Utc(2027, 1, 7, 12), false},
      {"0001-01-01 00:00:00", DateTime(), false},
      // Month first, as the start-up's day texts and the monthly offer write them.
      {"01/07/2027 18:30:05", DateTime::Utc(2027, 1, 7, 18, 30, 5), false},
      {"5/6/2027 2:0:0 PM", DateTime::Utc(2027, 5, 6, 14), false},
      {"5/6/2027 12:15:00 AM", DateTime::Utc(2027, 5, 6, 0, 15), false},
      // Month and day in the other order are read on a second try, with a warning.
      {"2019-13-05 10:00:00", DateTime::Utc(2019, 5, 13, 10), true},
      {"13/05/2019 10:00:00", DateTime::Utc(2019, 5, 13, 10), true},
      // Not a date at all: the zero date, never a crash.
      {"", DateTime(), true},
      {"tomorrow", DateTime(), true},
      {"31/31/2019 10:00", DateTime(), true},
      {"1/2/3/4 10:00", DateTime(), true},
      {"2019-05-13 25:00:00", DateTime(), true},
      {"99999999999/1/1", DateTime(), true},
  };
  for (const Case& c : cases) {
    int warnings = 0;
    // The listener holds a reference to this pass's counter, so it is removed before the counter
    // goes out of scope.
    platform::SetLogListener(
        [&](platform::LogLevel level, std::string_view) { warnings += level == platform::LogLevel::kWarning; });
    EXPECT_EQ(Global::ConvertDate(c.text), c.expected) << c.text;
    EXPECT_EQ(warnings, c.warns ? 1 : 0) << c.text;
    platform::SetLogListener(nullptr);
  }
}

TEST_F(StateTest, TheGameClockIsTheLocalTime) {
  clock->SetUtcOffset(TimeSpan(0, 3, 0, 0));
  EXPECT_EQ(Global::GameNow(), DateTime::Utc(2027, 1, 7, 15));
}

}  // namespace
}  // namespace kalvette
