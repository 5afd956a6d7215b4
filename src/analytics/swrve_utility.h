#pragma once
// Small text helpers of the live-operations reports.

#include <optional>
#include <string>
#include <string_view>

#include "analytics/swrve_variants.h"

namespace kalvette::SwrveUtility {

// Lower case, spaces as "_": how item names travel in purchase records.
std::string ToAnalyticsString(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The member named by the text; none when it names no member.
template <typename E>
std::optional<E> ToEnum(std::string_view text, bool ignoreCase) {
  const auto& names = VariantNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (ignoreCase ? EqualsIgnoringCase(names[i], text) : names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace kalvette::SwrveUtility
