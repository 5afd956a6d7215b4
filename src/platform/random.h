#pragma once
// The game's source of chance: seedable and deterministic, so the same seed,
// clock and touches replay the same run. The mapping from raw numbers to ranges
// is our own (the standard distributions differ between libraries).

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489;

  explicit Random(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A number in [min, max], both ends included.
  float Range(float min, float max);
  // A number in [0, 1], both ends included.
  float Value01();

 private:
  std::mt19937 engine_;
};

// The one instance the game draws from; the engine seeds it at start-up.
Random& GameRandom();

}  // namespace platform
