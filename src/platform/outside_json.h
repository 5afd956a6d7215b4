#pragma once
// Parses a JSON text that came from outside the game: a server's reply, a
// downloaded file, a copy kept on the device. A text past the limits is
// refused before parsing, as a discarded value, the same as a text that is no
// JSON, so every reader's own "not readable" road takes it.

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/json_limits.h"

namespace platform {

template <typename Json = nlohmann::json>
Json ParseOutsideJson(std::string_view text, bool ignoreComments = false, const JsonLimits& limits = {}) {
  if (!JsonBeyondLimits(text, limits).empty()) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, false, ignoreComments);
}

}  // namespace platform
