#pragma once
// A list shuffled in place (Fisher-Yates, from the end). With a seed the same
// list always comes out in the same order; without one it draws from the
// game's random source.

#include <optional>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace kalvette {

class PluginExtension {
 public:
  template <typename T>
  static void Shuffle(std::vector<T>& list, std::optional<std::uint32_t> seed = std::nullopt) {
    platform::Random seeded(seed.value_or(0));
    platform::Random& random = seed ? seeded : platform::GameRandom();
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = random.Range(0, n);
      --n;
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
  }
};

}  // namespace kalvette
