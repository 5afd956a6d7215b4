/*
 * Turns stored date texts and Unix seconds into DateTime values and back. ConvertDate tries the
 * platform's own parser first, then cuts the text into pieces and assembles them, with the two
 * non-year fields swapped on a second attempt. Failures travel up as nullopt, so a bad text ends
 * as the minimum date rather than an exception. The timestamp functions go through UTC and apply
 * the clock service's offset for local dates.
 */
#include "state/date_text.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/split.h"

namespace kalvette::Global {
namespace {

using platform::DateTime;

using platform::Split;

// The whole text must be one integer: "07" gives 7, while "7x", "+7", an empty text or an
// overflowing number gives nullopt.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The parts of a date text: three date fields, the time and a 12-hour mark.
struct Pieces {
  std::vector<std::string_view> date;
  std::string_view time;
  std::string_view meridiem;
};

std::optional<Pieces> Cut(std::string_view text) {
  std::vector<std::string_view> words;
  // Empty words are dropped, so repeated spaces don't shift the time into the wrong place.
  for (std::string_view word : Split(text, ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  if (words.empty()) return std::nullopt;
  Pieces p;
  p.date = Split(words[0], words[0].find('-') != std::string_view::npos ? '-' : '/');
  if (p.date.size() != 3) return std::nullopt;
  if (words.size() > 1) p.time = words[1];
  if (words.size() > 2) p.meridiem = words[2];
  return p;
}

struct Clock {
  int hour = 0, minute = 0, second = 0;
};

std::optional<Clock> ReadTime(std::string_view time, std::string_view meridiem) {
  Clock c;
  // A date without a time reads as midnight.
  if (time.empty()) return c;
  std::vector<std::string_view> f = Split(time, ':');
  if (f.size() < 2 || f.size() > 3) return std::nullopt;
  // Without a dot, find gives npos and substr keeps the whole field; "05.250" becomes "05".
  if (f.size() == 3) f[2] = f[2].substr(0, f[2].find('.'));  // milliseconds are not kept
  const std::optional<int> h = Number(f[0]), m = Number(f[1]), s = f.size() == 3 ? Number(f[2]) : 0;
  if (!h || !m || !s) return std::nullopt;
  c = {*h, *m, *s};
  if (meridiem == "PM" || meridiem == "pm") {
    if (c.hour < 1 || c.hour > 12) return std::nullopt;
    // The modulo keeps noon at 12 (12 % 12 + 12), while 2 PM becomes 14; in the AM branch 12
    // becomes 0.
    c.hour = c.hour % 12 + 12;
  } else if (meridiem == "AM" || meridiem == "am") {
    if (c.hour < 1 || c.hour > 12) return std::nullopt;
    c.hour %= 12;
  }
  return c;
}

// Year first when the first field could not be a day or a month.
std::optional<DateTime> Assemble(const Pieces& p, bool swapped) {
  std::optional<int> f[3] = {Number(p.date[0]), Number(p.date[1]), Number(p.date[2])};
  if (!f[0] || !f[1] || !f[2]) return std::nullopt;
  const bool yearFirst = *f[0] >= 32;
  // The year stays in place. "25/12/2026" fails as month 25, then swapped reads as 25 December;
  // "03/04/2026" already fits as 4 March and is never swapped.
  if (swapped) std::swap(yearFirst ? f[1] : f[0], yearFirst ? f[2] : f[1]);
  const int year = yearFirst ? *f[0] : *f[2];
  const int month = yearFirst ? *f[1] : *f[0];
  const int day = yearFirst ? *f[2] : *f[1];
  const std::optional<Clock> c = ReadTime(p.time, p.meridiem);
  if (!c) return std::nullopt;
  try {
    return DateTime::Utc(year, month, day, c->hour, c->minute, c->second);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

constexpr std::int64_t kMillisecondsPerSecond = 1000;

}  // namespace

std::string DateText(DateTime date) { return date.ToString(); }

DateTime ConvertDate(std::string_view text) {
  if (std::optional<DateTime> date = DateTime::Parse(text)) return *date;
  const std::optional<Pieces> pieces = Cut(text);
  if (pieces) {
    if (std::optional<DateTime> date = Assemble(*pieces, false)) return *date;
  }
  platform::LogWarning("Handling error for {} ex message: {}", text, "not a date in the stored form");
  if (pieces) {
    if (std::optional<DateTime> date = Assemble(*pieces, true)) return *date;
  }
  return DateTime::MinValue();
}

DateTime ConvertTimestampToDateTimeLocal(std::int64_t seconds) {
  return ConvertTimestampToDateTimeUTC(seconds) + platform::Services::Clock().UtcOffset();
}

DateTime ConvertTimestampToDateTimeUTC(std::int64_t seconds) {
  return DateTime::FromUnixMilliseconds(seconds * kMillisecondsPerSecond);
}

std::int64_t ConvertDatetimeToTimestamp(DateTime localDate) {
  // The offset is the one current at this call, so a round trip needs it unchanged in between.
  const DateTime utc = localDate - platform::Services::Clock().UtcOffset();
  return utc.ToUnixMilliseconds() / kMillisecondsPerSecond;
}

}  // namespace kalvette::Global
