/*
 * Pins down what callers of Random rely on: a seed fixes the whole sequence, integer ranges leave
 * out their upper bound while float ranges may reach it, and GameRandom hands out one shared
 * generator.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace platform {
namespace {

// Takes the generator by reference, so each call moves the caller's sequence on.
std::vector<int> Draw(Random& random, int count) {
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values.push_back(random.Range(0, 1000));
  return values;
}

TEST(Random, TheSameSeedGivesTheSameRun) {
  Random a(42);
  Random b(7);
  b.Seed(42);
  EXPECT_EQ(Draw(a, 100), Draw(b, 100));
  Random c(43);
  EXPECT_NE(Draw(a, 100), Draw(c, 100));
  // Recorded runs replay only while the mapping stays exactly this.
  Random pinned(1);
  EXPECT_EQ(Draw(pinned, 5), (std::vector<int>{845, 139, 124, 368, 263}));
}

TEST(Random, RangesKeepTheirBounds) {
  Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-3, 4));
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed integer range gives its first argument.
  EXPECT_EQ(random.Range(5, 2), 5);
  // The width of this range does not fit in an int.
  const int wide = random.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);

  for (int i = 0; i < 2000; ++i) {
    const float f = random.Range(-1.5f, 2.5f);
    EXPECT_GE(f, -1.5f);
    EXPECT_LE(f, 2.5f);
    const float v = random.Value01();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheGameHasOneInstance) {
  GameRandom().Seed(9);
  // Seeding and drawing are separate calls, so they agree with a fresh generator only if both
  // reach the same instance.
  const int first = GameRandom().Range(0, 1'000'000);
  Random same(9);
  EXPECT_EQ(first, same.Range(0, 1'000'000));
}

}  // namespace
}  // namespace platform
