/*
 * Folds text byte by byte, for names in purchase records and for the caseless comparison by which
 * ToEnum finds a variant.
 */
#include "analytics/swrve_utility.h"

#include <algorithm>
#include <cctype>

namespace kalvette::SwrveUtility {

std::string ToAnalyticsString(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Texts of different length never match.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace kalvette::SwrveUtility
