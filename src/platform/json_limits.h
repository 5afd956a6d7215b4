#pragma once
// Limits on a JSON text that came from outside the game (a server's reply, a
// stored copy) before it is parsed. Copying or printing a parsed value walks
// it recursively, so a reply nested a hundred thousand deep would overflow the
// stack; and no document the game reads comes near these sizes.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct JsonLimits {
  std::size_t maxBytes = 8u << 20;
  int maxDepth = 64;  // arrays and objects inside one another
};

// Why the text breaks the limits, or empty when it keeps them. Only counts
// brackets outside strings; it does not check that the text is JSON.
std::string JsonBeyondLimits(std::string_view text, const JsonLimits& limits = {});

}  // namespace platform
