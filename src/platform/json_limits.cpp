/*
 * Scans a text once, without recursion, and stops at the first limit it breaks.
 */
#include "platform/json_limits.h"

#include <fmt/format.h>

namespace platform {

std::string JsonBeyondLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    return fmt::format("{} bytes, more than the {} a document may have", text.size(), limits.maxBytes);
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The bracket is counted before the test: with maxDepth 2, [[ passes and [[[ is refused at
      // its third bracket.
      if (++depth > limits.maxDepth) return fmt::format("nested more than {} deep", limits.maxDepth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

}  // namespace platform
