/*
 * Turns session records into JSON and spans into text and back, and decides which sessions are
 * remembered. Measure writes the current session's length as text, then reads that text and the
 * stored lengths back through ParseDuration to compare them, so DurationText and ParseDuration
 * must stay exact inverses. The records are shared pointers: replacing one makes it point at
 * another record and copies nothing.
 */
#include "startup/session_records.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "state/date_text.h"

namespace kalvette {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;  // the fraction has seven digits

// Succeeds only if the whole text is a number, so "12x" fails although from_chars would accept its
// start.
bool ReadNumber(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

platform::TimeSpan Length(const SessionData& session) {
  std::optional<platform::TimeSpan> span = ParseDuration(session.sessionLength);
  if (!span) throw std::runtime_error("not a session length: \"" + session.sessionLength + "\"");
  return *span;
}

// An empty length is a record that has not been measured yet: it is as short as can be.
platform::TimeSpan LengthOrZero(const SessionData& session) {
  // Length throws for an empty text, which has no colon.
  return session.sessionLength.empty() ? platform::TimeSpan() : Length(session);
}

platform::TimeSpan Gap(const SessionData& later, const SessionData& earlier) {
  return Global::ConvertDate(later.sessionStartTime) - Global::ConvertDate(earlier.sessionStartTime);
}

bool IsWeekEnd(platform::DateTime day) {
  const platform::DayOfWeek d = day.DayOfWeek();
  return d == platform::DayOfWeek::kSaturday || d == platform::DayOfWeek::kSunday;
}

}  // namespace

std::string SessionDataJson(const SessionData& session) {
  nlohmann::ordered_json j;
  j["sessionStartTime"] = session.sessionStartTime;
  j["sessionLength"] = session.sessionLength;
  return j.dump();
}

SessionData ParseSessionData(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value, which is no object, so it ends in
  // the same error as a wrong type.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) throw std::runtime_error("not a session record");
  SessionData session;
  // A field that is missing or not a string stays empty; Measure handles an empty start and an
  // empty length.
  if (auto it = j.find("sessionStartTime"); it != j.end() && it->is_string()) session.sessionStartTime = *it;
  if (auto it = j.find("sessionLength"); it != j.end() && it->is_string()) session.sessionLength = *it;
  return session;
}

std::string DurationText(platform::TimeSpan span) {
  std::int64_t ms = span.TotalMilliseconds();
  std::string text = ms < 0 ? "-" : "";
  if (ms < 0) ms = -ms;
  const std::int64_t days = ms / 86'400'000;
  if (days > 0) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60);
  // 93,784,005 ms gives "1.02:03:04.0050000": the 5 ms left over become 50,000, padded to seven
  // digits.
  if (ms % 1000 != 0) text += fmt::format(".{:07}", ms % 1000 * kTicksPerMillisecond);
  return text;
}

std::optional<platform::TimeSpan> ParseDuration(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, ticks = 0;
  const std::size_t firstColon = text.find(':');
  if (firstColon == std::string_view::npos) return std::nullopt;
  // Only a dot before the first colon ends a day count; a later one starts the fraction.
  if (std::size_t dot = text.substr(0, firstColon).find('.'); dot != std::string_view::npos) {
    if (!ReadNumber(text.substr(0, dot), days)) return std::nullopt;
    text.remove_prefix(dot + 1);
  }
  std::size_t fraction = text.find('.');
  if (fraction != std::string_view::npos) {
    std::string_view digits = text.substr(fraction + 1);
    if (digits.empty() || digits.size() > 7 || !ReadNumber(digits, ticks)) return std::nullopt;
    // Missing digits count as trailing zeros: ".5" becomes 5,000,000, which is 500 ms.
    for (std::size_t i = digits.size(); i < 7; ++i) ticks *= 10;
    text = text.substr(0, fraction);
  }
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  if (!ReadNumber(text.substr(0, 2), hours) || !ReadNumber(text.substr(3, 2), minutes) ||
      !ReadNumber(text.substr(6, 2), seconds) || hours > 23 || minutes > 59 || seconds > 59) {
    return std::nullopt;
  }
  // Digits finer than a millisecond are dropped.
  const std::int64_t ms = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + ticks / kTicksPerMillisecond;
  return platform::TimeSpan::FromMilliseconds(negative ? -ms : ms);
}

void SessionBook::Measure(platform::DateTime now) {
  if (current->sessionStartTime.empty()) current->sessionStartTime = Global::DateText(now);
  // Taken afresh from the start each time, so repeated saves never add up twice.
  current->sessionLength = DurationText(now - Global::ConvertDate(current->sessionStartTime));
  if (weekDay->sessionStartTime.empty()) weekDay = current;
  if (weekEnd->sessionStartTime.empty()) weekEnd = current;

  // All four differences are taken before either record is replaced. A record that is the current
  // one gives zero for both.
  const platform::TimeSpan dayGap = Gap(*current, *weekDay);
  const platform::TimeSpan dayGrowth = Length(*current) - LengthOrZero(*weekDay);
  const platform::TimeSpan weekGap = Gap(*current, *weekEnd);
  const platform::TimeSpan weekGrowth = Length(*current) - LengthOrZero(*weekEnd);

  // An equally long session does not replace the record, nor does a gap of exactly one day.
  if (dayGap.TotalDays() > 1.0 || dayGrowth > platform::TimeSpan()) weekDay = current;
  if (weekGap.TotalDays() > 7.0) {
    // Runs after the week-day choice, so it takes over the record just chosen there.
    weekEnd = weekDay;
  } else if (weekGrowth > platform::TimeSpan() && IsWeekEnd(now)) {
    weekEnd = current;
  }
}

}  // namespace kalvette
