#pragma once
// A weighted random value: ranges, each with a probability; the first range
// whose running sum of probabilities reaches a draw from 0 to 1 gives a
// value from its own range (both ends included), and -1 when none does.

#include <vector>

namespace kalvette {

class RandomGenerator {
 public:
  struct RandomSelection {
    int minValue = 0;
    int maxValue = 0;
    float probability = 0;
    RandomSelection(int min, int max, float chance) : minValue(min), maxValue(max), probability(chance) {}
    int GetValue() const;
  };

  static int GetRandomValue(const std::vector<RandomSelection>& selections);
  void RandomRangeGenerate() {}
};

}  // namespace kalvette
