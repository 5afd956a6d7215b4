#include "state/scramble.h"

#include <array>
#include <cstdint>

#include "state/vx_data.h"

namespace kalvette::Global {
namespace {

// Bit i moves to position (i * 13 + 7) mod 32; 13 is odd, so every position
// is hit once and the move can be undone.
constexpr int kStride = 13;
constexpr int kOffset = 7;
constexpr std::uint32_t kMask = 0x5A3C96E1u;

constexpr int Target(int bit) { return (bit * kStride + kOffset) % 32; }

std::uint32_t Spread(std::uint32_t bits) {
  std::uint32_t out = 0;
  for (int i = 0; i < 32; ++i) out |= ((bits >> i) & 1u) << Target(i);
  return out;
}

std::uint32_t Gather(std::uint32_t bits) {
  std::uint32_t out = 0;
  for (int i = 0; i < 32; ++i) out |= ((bits >> Target(i)) & 1u) << i;
  return out;
}

// Reads the scrambled integer under the key, or the default when there is no
// integer there. Asking the store for Shuffle(default) does both in one read.
int ReadScrambled(std::string_view key, int fallback) { return Unshuffle(VX_Data::GetInt(key, Shuffle(fallback))); }

}  // namespace

int Shuffle(int value) { return static_cast<int>(Spread(static_cast<std::uint32_t>(value)) ^ kMask); }

int Unshuffle(int value) { return static_cast<int>(Gather(static_cast<std::uint32_t>(value) ^ kMask)); }

int GetSecureInt(std::string_view key, int fallback) {
  const int value = ReadScrambled(key, fallback);
  return value >= 0 ? value : fallback;
}

int GetSecureInt2(std::string_view key, int fallback) { return ReadScrambled(key, fallback); }

}  // namespace kalvette::Global
