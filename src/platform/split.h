#pragma once
// Text cut at a separator, for the small "a=b&c=d" and "2027-01-07" forms the
// game reads: every part in order, empty ones kept, so a field's place in the
// text is its index. The parts are views into the text.

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace platform
