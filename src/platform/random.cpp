/*
 * Turns raw 32-bit draws into whole numbers and floats. Each draw advances the engine's state, so
 * the order of calls decides the results; an empty whole-number range draws nothing, while the
 * other calls draw at least once.
 */
#include "platform/random.h"

#include <algorithm>
#include <limits>

namespace platform {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  // Rejecting the top remainder keeps every value equally likely.
  const std::uint32_t limit =
      std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % span;
  // With a span of 10 the limit is 4294967290, so the top six raw values are drawn again.
  std::uint32_t raw;
  do {
    raw = static_cast<std::uint32_t>(engine_());
  } while (raw >= limit);
  // Adding in 64 bits keeps wide ranges from overflowing int.
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + raw % span);
}

float Random::Value01() {
  return static_cast<float>(static_cast<double>(engine_()) / std::numeric_limits<std::uint32_t>::max());
}

float Random::Range(float min, float max) {
  const double t = static_cast<double>(engine_()) / std::numeric_limits<std::uint32_t>::max();
  const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
  // Rounding to float must not step outside the range.
  return min <= max ? std::clamp(value, min, max) : std::clamp(value, max, min);
}

Random& GameRandom() {
  static Random instance;
  return instance;
}

}  // namespace platform
