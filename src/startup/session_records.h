#pragma once
// The two remembered sessions: the longest session since the week-day record
// began (the city map's welcome-back reward reads its start) and the longest
// week-end session. Each is stored as a small JSON text.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dates.h"
#include "state/stored.h"

namespace kalvette {

struct SessionData {
  std::string sessionStartTime;  // a stored date text
  std::string sessionLength;     // a span in the form of DurationText
};

// clang-format off: one stored value, one line.
inline constexpr Stored<Text> previousWeekDaySessionData{"previousWeekDaySessionData", ""};
inline constexpr Stored<Text> previousWeekEndSessionData{"previousWeekEndSessionData", ""};
// clang-format on

// {"sessionStartTime": ..., "sessionLength": ...}, fields in that order.
std::string SessionDataJson(const SessionData& session);
// Throws std::runtime_error for a text that is not such a record.
SessionData ParseSessionData(std::string_view json);

// "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only
// when it is not zero.
std::string DurationText(platform::TimeSpan span);
// The reverse; nothing for a text of another form.
std::optional<platform::TimeSpan> ParseDuration(std::string_view text);

// The records a session save keeps. The week-day and week-end records may be
// the very record of the current session, so that its later saves carry on
// growing them.
struct SessionBook {
  std::shared_ptr<SessionData> current = std::make_shared<SessionData>();
  std::shared_ptr<SessionData> weekDay = std::make_shared<SessionData>();
  std::shared_ptr<SessionData> weekEnd = std::make_shared<SessionData>();

  // Measures the current session at `now` (local) and decides which records
  // it replaces. Throws std::runtime_error for a length it cannot read.
  void Measure(platform::DateTime now);
};

}  // namespace kalvette
