// The server's clock, as a web server writes it into every reply.

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "startup/session_handler.h"

namespace kalvette {
namespace {

// Position gives the number: "Jan" is at 0, so the parser passes the index plus one as the month.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// from_chars stops at the first character that is no digit, so the end must match the text's end:
// "08" gives 8, while "4x" and " 6" give nothing.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// "Sun, 06 Nov 1994 08:49:37 GMT": the one form servers must send.
std::optional<platform::DateTime> ParseHttpDate(std::string_view text) {
  // The length test comes first because every fixed offset below relies on 29 characters.
  if (text.size() != 29 || text[3] != ',' || text.substr(25) != " GMT") return std::nullopt;
  int month = 0;
  while (month < 12 && kMonths[month] != text.substr(8, 3)) ++month;
  auto day = Number(text.substr(5, 2));
  auto year = Number(text.substr(12, 4));
  auto hour = Number(text.substr(17, 2));
  auto minute = Number(text.substr(20, 2));
  auto second = Number(text.substr(23, 2));
  // An unknown month name runs the search to 12 and is refused here, before month + 1 could become
  // 13.
  if (month == 12 || !day || !year || !hour || !minute || !second || text[19] != ':' || text[22] != ':') {
    return std::nullopt;
  }
  try {
    return platform::DateTime::Utc(*year, month + 1, *day, *hour, *minute, *second);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace kalvette
