/*
 * Picks a range by running sum, then a value within it: with probabilities 0.2 and 0.5, a draw of
 * 0.6 passes 0.2 and stops at 0.7, the second range.
 */
#include "shell/visual_helpers/random_generator.h"

#include "platform/random.h"

namespace kalvette {

int RandomGenerator::RandomSelection::GetValue() const { return platform::GameRandom().Range(minValue, maxValue + 1); }

int RandomGenerator::GetRandomValue(const std::vector<RandomSelection>& selections) {
  const float draw = platform::GameRandom().Value01();
  float sum = 0;
  for (const RandomSelection& s : selections) {
    sum += s.probability;
    if (draw <= sum) return s.GetValue();
  }
  return -1;
}

}  // namespace kalvette
