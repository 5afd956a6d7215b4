/*
 * Converts between DateTime's count of milliseconds from year 1 and calendar fields, with the date
 * library working on Unix time in between. The getters shift the stored count to Unix time, floor
 * it to a day and split that day into year, month and day. Parse has ReadFields check the shape of
 * the text and Build check the values; Utc goes straight to Build and throws where Parse gives
 * nothing.
 */
#include "platform/dates.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

using Millis = std::chrono::milliseconds;
using SysMillis = date::sys_time<Millis>;

// Milliseconds from 1970-01-01 back to 0001-01-01.
constexpr std::int64_t kYearOneInUnix =
    std::chrono::duration_cast<Millis>(date::sys_days{date::year{1} / 1 / 1}.time_since_epoch()).count();

// The constant is negative, so adding it turns a count from year 1 into Unix time;
// FromUnixMilliseconds subtracts it to go back.
SysMillis ToSys(std::int64_t msSinceYearOne) { return SysMillis{Millis{msSinceYearOne + kYearOneInUnix}}; }

// Floors instead of truncating, because times before 1970 are negative here: one millisecond
// before the epoch belongs to December 31, 1969, not to January 1, 1970.
date::sys_days DayOf(std::int64_t msSinceYearOne) { return date::floor<date::days>(ToSys(msSinceYearOne)); }

date::year_month_day Ymd(std::int64_t msSinceYearOne) { return date::year_month_day{DayOf(msSinceYearOne)}; }

// Reads exactly `count` digits at `pos`; -1 when they are not all digits.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // Text that is too short gives -1 as well, so ReadFields can probe fixed columns before it knows
  // the length.
  if (pos + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool Expect(std::string_view text, std::size_t pos, std::string_view chars) {
  return pos < text.size() && chars.find(text[pos]) != std::string_view::npos;
}

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
};

// "YYYY-MM-DD[( |T)HH:MM:SS[.fff]][Z]", strictly: no signs, spaces or locale.
std::optional<Fields> ReadFields(std::string_view text) {
  // The "Z" changes nothing in the result, since times without it are taken as UTC too.
  if (!text.empty() && text.back() == 'Z') text.remove_suffix(1);
  Fields f;
  f.year = Digits(text, 0, 4);
  f.month = Digits(text, 5, 2);
  f.day = Digits(text, 8, 2);
  if (f.year < 0 || f.month < 0 || f.day < 0 || !Expect(text, 4, "-") || !Expect(text, 7, "-")) return std::nullopt;
  // A date alone leaves the time fields at zero, which is midnight.
  if (text.size() == 10) return f;
  f.hour = Digits(text, 11, 2);
  f.minute = Digits(text, 14, 2);
  f.second = Digits(text, 17, 2);
  if (f.hour < 0 || f.minute < 0 || f.second < 0 || !Expect(text, 10, " T") || !Expect(text, 13, ":") ||
      !Expect(text, 16, ":")) {
    return std::nullopt;
  }
  if (text.size() == 19) return f;
  f.ms = Digits(text, 20, 3);
  // A fraction must have exactly three digits: ".500" is read, ".5" is refused.
  if (text.size() != 23 || !Expect(text, 19, ".") || f.ms < 0) return std::nullopt;
  return f;
}

std::optional<DateTime> Build(const Fields& f) {
  const date::year_month_day ymd{date::year{f.year}, date::month(static_cast<unsigned>(f.month)),
                                 date::day(static_cast<unsigned>(f.day))};
  // ok() knows the month lengths and leap years: February 29 passes in 2028 and fails in 2027.
  // Second 60 is refused, so leap seconds cannot be expressed.
  if (f.year < 1 || f.year > 9999 || !ymd.ok() || f.hour > 23 || f.minute > 59 || f.second > 59 || f.ms > 999 ||
      f.hour < 0 || f.minute < 0 || f.second < 0 || f.ms < 0) {
    return std::nullopt;
  }
  const SysMillis t = date::sys_days{ymd} + std::chrono::hours{f.hour} + std::chrono::minutes{f.minute} +
                      std::chrono::seconds{f.second} + Millis{f.ms};
  return DateTime::FromUnixMilliseconds(t.time_since_epoch().count());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Halves round away from zero: 0.0625 s is 62.5 ms and becomes 63, and -0.0625 s becomes -63.
  return FromMilliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // The braces fill Fields by position, so this order must match its declaration.
  if (auto d = Build({year, month, day, hour, minute, second, millisecond})) return *d;
  throw std::out_of_range(
      fmt::format("No such date: {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second, millisecond));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) { return FromYearOne(ms - kYearOneInUnix); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::optional<Fields> fields = ReadFields(text);
  // Well-formed text may still name no real day: "2027-02-30" passes ReadFields and is dropped by
  // Build.
  return fields ? Build(*fields) : std::nullopt;
}

std::int64_t DateTime::ToUnixMilliseconds() const { return ms_ + kYearOneInUnix; }

std::string DateTime::ToString() const {
  // The zero padding keeps the fixed columns that Parse expects, so the text reads back, less its
  // milliseconds.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const { return static_cast<int>(Ymd(ms_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Ymd(ms_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Ymd(ms_).day())); }

platform::DayOfWeek DateTime::DayOfWeek() const {
  // c_encoding() counts from 0 for Sunday to 6 for Saturday, so the enum has to keep its order.
  return static_cast<platform::DayOfWeek>(date::weekday{DayOf(ms_)}.c_encoding());
}

int DateTime::DayOfYear() const {
  const date::sys_days day = DayOf(ms_);
  const date::sys_days newYear{date::year_month_day{day}.year() / 1 / 1};
  // The difference is 0 on January 1, hence the 1 added; December 31 of a leap year gives 366.
  return static_cast<int>((day - newYear).count()) + 1;
}

DateTime DateTime::Date() const {
  return FromUnixMilliseconds(std::chrono::duration_cast<Millis>(DayOf(ms_).time_since_epoch()).count());
}

// Date() rounds down even before 1970, so this is never negative and stays below 24 hours.
TimeSpan DateTime::TimeOfDay() const { return *this - Date(); }

DateTime DateTime::AddMonths(int months) const {
  const date::year_month_day ymd = Ymd(ms_);
  // Month arithmetic carries into the year both ways: November 2027 plus 3 is February 2028.
  const date::year_month target = date::year_month{ymd.year(), ymd.month()} + date::months{months};
  const date::day last = date::year_month_day_last{target.year(), date::month_day_last{target.month()}}.day();
  // The cut to the month's last day is not undone later: January 31 plus 1 month twice ends on
  // March 28 in 2027, but plus 2 months at once on March 31.
  const date::year_month_day moved{target.year(), target.month(), std::min(ymd.day(), last)};
  const SysMillis t = date::sys_days{moved} + Millis{TimeOfDay().TotalMilliseconds()};
  return FromUnixMilliseconds(t.time_since_epoch().count());
}

}  // namespace platform
