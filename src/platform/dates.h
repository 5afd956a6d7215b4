#pragma once
// Calendar dates and signed spans of time, in UTC with millisecond precision.
// A default DateTime is year 1, January 1, 00:00:00: the game's "never" value,
// and it subtracts from real dates like any other. The text form is one and the
// same whatever the locale: "2027-01-07 12:00:00".

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A signed length of time in whole milliseconds.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ms_((((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds) {}

  static constexpr TimeSpan FromMilliseconds(std::int64_t ms) {
    TimeSpan t;
    t.ms_ = ms;
    return t;
  }
  // Fractions are rounded to the nearest millisecond.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  // The parts of the span, each with the span's sign ("-1 day -2 hours" has
  // Days() == -1 and Hours() == -2).
  constexpr int Days() const { return static_cast<int>(ms_ / kDay); }
  constexpr int Hours() const { return static_cast<int>(ms_ / kHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ms_ / kMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ms_ / 1000 % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ms_ % 1000); }

  // The whole span in one unit, with fractions.
  constexpr double TotalDays() const { return static_cast<double>(ms_) / kDay; }
  constexpr double TotalHours() const { return static_cast<double>(ms_) / kHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ms_) / kMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ms_) / 1000; }
  constexpr std::int64_t TotalMilliseconds() const { return ms_; }

  constexpr TimeSpan operator-() const { return FromMilliseconds(-ms_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromMilliseconds(ms_ + other.ms_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromMilliseconds(ms_ - other.ms_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr std::int64_t kMinute = 60'000;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;
  std::int64_t ms_ = 0;
};

enum class DayOfWeek { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

// A moment in UTC, counted in milliseconds from year 1, January 1, 00:00:00.
class DateTime {
 public:
  constexpr DateTime() = default;

  // Throws std::out_of_range for a date that does not exist (February 30) or a
  // field out of its range.
  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static DateTime FromUnixMilliseconds(std::int64_t ms);
  // Reads "2027-01-07 12:00:00" or "2027-01-07T12:00:00", optionally with
  // ".fff" milliseconds and a final "Z", or the date alone (midnight).
  static std::optional<DateTime> Parse(std::string_view text);
  static constexpr DateTime MinValue() { return DateTime(); }

  std::int64_t ToUnixMilliseconds() const;
  // "2027-01-07 12:00:00"; milliseconds are left out.
  std::string ToString() const;
  constexpr bool IsUnset() const { return ms_ == 0; }
  constexpr std::int64_t MillisecondsSinceYearOne() const { return ms_; }

  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const { return static_cast<int>(TimeOfDay().TotalMilliseconds() / 3'600'000); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  platform::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1 to 366
  DateTime Date() const;  // the same day at midnight
  TimeSpan TimeOfDay() const;

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMilliseconds(std::int64_t ms) const { return *this + TimeSpan::FromMilliseconds(ms); }
  // Keeps the time of day; a day past the end of the new month becomes its last
  // day (January 31 + 1 month = February 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromMilliseconds(ms_ - other.ms_); }
  constexpr DateTime operator+(TimeSpan span) const { return FromYearOne(ms_ + span.TotalMilliseconds()); }
  constexpr DateTime operator-(TimeSpan span) const { return FromYearOne(ms_ - span.TotalMilliseconds()); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr DateTime FromYearOne(std::int64_t ms) {
    DateTime d;
    d.ms_ = ms;
    return d;
  }
  std::int64_t ms_ = 0;
};

}  // namespace platform
