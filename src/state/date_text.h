#pragma once
// Dates as the game stores them: as text, in the one form the engine writes
// whatever the locale ("2027-01-07 12:00:00"), and as Unix timestamps.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dates.h"

namespace kalvette::Global {

// The stored text of a date.
std::string DateText(platform::DateTime date);

// Reads a stored or downloaded date text: the engine's form, or three
// numbers split by "-" or "/" (year first when the first is 32 or more,
// otherwise month first) with an optional time ("10:00", "10:00:00", "2:0:0
// PM"). A text that fits neither order is tried once more with day and month
// (or month and day) swapped, with a warning; one that still fails gives the
// zero date (year 1), which callers take as "no date".
platform::DateTime ConvertDate(std::string_view text);

// Seconds since 1970-01-01 00:00:00 UTC, shown in the device's time zone.
platform::DateTime ConvertTimestampToDateTimeLocal(std::int64_t seconds);
// The same moment as a UTC reading.
platform::DateTime ConvertTimestampToDateTimeUTC(std::int64_t seconds);
// A local date back to whole seconds since 1970-01-01 00:00:00 UTC (toward
// zero): ConvertTimestampToDateTimeLocal gives the same date back.
std::int64_t ConvertDatetimeToTimestamp(platform::DateTime localDate);

}  // namespace kalvette::Global
