/*
 * Pins down calendar dates, time spans and the clocks built on them, mostly with literal dates
 * whose answers can be worked out by hand. Dates run from year 1 to year 9999 and are counted in
 * milliseconds at the Unix end. Impossible parts throw when a date is built from numbers, but give
 * an empty optional when it is parsed from text. Only the system clock test depends on the real
 * time.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

#include <ctime>
#include <locale>

#include "platform/clock.h"

namespace platform {
namespace {

TEST(DateTime, TheDefaultIsYearOneAndSubtractsLikeAnyDate) {
  const DateTime unset;
  EXPECT_TRUE(unset.IsUnset());
  EXPECT_EQ(unset, DateTime::MinValue());
  EXPECT_EQ(unset.ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(unset.DayOfWeek(), DayOfWeek::kMonday);

  const DateTime day = DateTime::Utc(2027, 1, 7, 12);
  // The true distance is 739987 and a half days, as the later date is at noon. Days() cuts towards
  // zero, so the reverse gives -739987 and not -739988.
  EXPECT_EQ((day - unset).Days(), 739987);
  EXPECT_EQ((unset - day).Days(), -739987);
  EXPECT_LT(unset, day);
}

TEST(DateTime, UnixMillisecondsRoundTrip) {
  EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ToString(), "1970-01-01 00:00:00");
  const DateTime day = DateTime::FromUnixMilliseconds(1'799'323'200'123);
  EXPECT_EQ(day.ToString(), "2027-01-07 12:00:00");
  EXPECT_EQ(day.Millisecond(), 123);
  EXPECT_EQ(day.ToUnixMilliseconds(), 1'799'323'200'123);
  // One millisecond before the epoch must round down to the second before it; cutting towards zero
  // would print 1970-01-01 00:00:00.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToString(), "1969-12-31 23:59:59");
}

TEST(DateTime, Parts) {
  const DateTime t = DateTime::Utc(2024, 2, 29, 23, 58, 7, 9);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 58);
  EXPECT_EQ(t.Second(), 7);
  EXPECT_EQ(t.Millisecond(), 9);
  EXPECT_EQ(t.DayOfWeek(), DayOfWeek::kThursday);
  // 31 days of January and 29 of February.
  EXPECT_EQ(t.DayOfYear(), 60);
  EXPECT_EQ(t.Date(), DateTime::Utc(2024, 2, 29));
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 23, 58, 7, 9));
  EXPECT_EQ(DateTime::Utc(2027, 1, 7).DayOfWeek(), DayOfWeek::kThursday);
  EXPECT_THROW(DateTime::Utc(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime::Utc(2023, 1, 1, 24), std::out_of_range);
}

TEST(DateTime, ParsesItsTextFormsAndNothingElse) {
  const DateTime noon = DateTime::Utc(2027, 1, 7, 12);
  // Fields have a fixed width: a fraction needs its three digits, so .250 is read and .5 is not. A
  // sign in place of a digit and a trailing space are refused as well, though many number readers
  // let them pass.
  const std::pair<const char*, std::optional<DateTime>> cases[] = {
      {"2027-01-07 12:00:00", noon},
      {"2027-01-07T12:00:00", noon},
      {"2027-01-07T12:00:00Z", noon},
      {"2027-01-07 12:00:00.250", noon + TimeSpan::FromMilliseconds(250)},
      {"2027-01-07", DateTime::Utc(2027, 1, 7)},
      {"0001-01-01 00:00:00", DateTime()},
      {"9999-12-31 23:59:59", DateTime::Utc(9999, 12, 31, 23, 59, 59)},
      {"", std::nullopt},
      {"2027-02-29 00:00:00", std::nullopt},
      {"2027-01-07 24:00:00", std::nullopt},
      {"2027-01-07 12:60:00", std::nullopt},
      {"2027-1-7 12:00:00", std::nullopt},
      {"2027-01-07 12:00:00 ", std::nullopt},
      {"2027-01-07X12:00:00", std::nullopt},
      {"+027-01-07 12:00:00", std::nullopt},
      {"0000-01-01 00:00:00", std::nullopt},
      {"2027-01-07 12:00:00.5", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(DateTime::Parse(text), expected) << '"' << text << '"';
  }
  EXPECT_EQ(DateTime::Parse(noon.ToString()), noon);
}

// A locale that groups thousands would turn 2027 into "2,027" in a stream.
TEST(DateTime, TextIgnoresTheLocale) {
  struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet and deletes it, so there is no delete here. The global
  // locale is shared by the whole process.
  const std::locale old = std::locale::global(std::locale(std::locale::classic(), new Grouping));
  const std::string text = DateTime::Utc(2027, 1, 7, 12).ToString();
  const auto parsed = DateTime::Parse("2027-01-07 12:00:00");
  // Put back before the checks, so that their messages and the tests that follow do not run under
  // the grouping locale.
  std::locale::global(old);
  EXPECT_EQ(text, "2027-01-07 12:00:00");
  EXPECT_EQ(parsed, DateTime::Utc(2027, 1, 7, 12));
}

TEST(DateTime, Arithmetic) {
  const DateTime newYear = DateTime::Utc(2027, 1, 1);
  EXPECT_EQ(newYear.AddDays(-1), DateTime::Utc(2026, 12, 31));
  EXPECT_EQ(newYear.AddDays(1.5), DateTime::Utc(2027, 1, 2, 12));
  EXPECT_EQ(newYear.AddHours(-0.5), DateTime::Utc(2026, 12, 31, 23, 30));
  EXPECT_EQ(newYear + TimeSpan(1, 2, 3, 4), DateTime::Utc(2027, 1, 2, 2, 3, 4));
  EXPECT_EQ(newYear - TimeSpan::FromSeconds(1), DateTime::Utc(2026, 12, 31, 23, 59, 59));

  const DateTime endOfJanuary = DateTime::Utc(2024, 1, 31, 8, 15);
  EXPECT_EQ(endOfJanuary.AddMonths(1), DateTime::Utc(2024, 2, 29, 8, 15));
  // Months are counted first and the day is then cut to the length of the month reached: 13 months
  // after 31 January 2024 is February 2025, which has 28 days.
  EXPECT_EQ(endOfJanuary.AddMonths(13), DateTime::Utc(2025, 2, 28, 8, 15));
  EXPECT_EQ(endOfJanuary.AddMonths(-2), DateTime::Utc(2023, 11, 30, 8, 15));
  EXPECT_EQ(DateTime::Utc(2024, 2, 29).AddYears(1), DateTime::Utc(2025, 2, 28));
}

TEST(TimeSpan, PartsCarryTheSign) {
  // The span is minus 1 day, 1 hour, 30 minutes and 15.5 seconds. Each part carries the minus
  // sign, and the total is -(86400 + 5400 + 15.5) = -91815.5 seconds.
  const TimeSpan back = DateTime::Utc(2027, 1, 1) - DateTime::Utc(2027, 1, 2, 1, 30, 15, 500);
  EXPECT_EQ(back.Days(), -1);
  EXPECT_EQ(back.Hours(), -1);
  EXPECT_EQ(back.Minutes(), -30);
  EXPECT_EQ(back.Seconds(), -15);
  EXPECT_EQ(back.Milliseconds(), -500);
  EXPECT_DOUBLE_EQ(back.TotalSeconds(), -91815.5);
  EXPECT_EQ(back.TotalMilliseconds(), -91'815'500);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 0, 1, 30));
  EXPECT_EQ(-back, TimeSpan(1, 1, 30, 15, 500));
}

TEST(Clock, FixedClockMovesOnlyWhenTold) {
  FixedClock clock(*DateTime::Parse("2027-01-07T12:00:00"), TimeSpan::FromHours(-5));
  EXPECT_EQ(clock.Now(), DateTime::Utc(2027, 1, 7, 12));
  // The offset is added to UTC: 12:00 with minus five hours is 07:00. Now() itself stays in UTC.
  EXPECT_EQ(clock.LocalNow(), DateTime::Utc(2027, 1, 7, 7));
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(clock.Now(), DateTime::Utc(2027, 1, 8, 12));
  // Set may also move the clock backwards, here to the unset date.
  clock.Set(DateTime());
  EXPECT_TRUE(clock.Now().IsUnset());
}

TEST(Clock, SystemClockIsTheDeviceTime) {
  const SystemClock clock;
  // std::time gives whole seconds, so this can lie almost a second in the past. The two seconds
  // allowed below leave at least one for the call itself.
  const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
  const std::int64_t now = clock.Now().ToUnixMilliseconds();
  EXPECT_GE(now, before);
  EXPECT_LT(now, before + 2000);
  EXPECT_EQ(SystemClock(TimeSpan::FromHours(9)).UtcOffset(), TimeSpan::FromHours(9));
}

}  // namespace
}  // namespace platform
