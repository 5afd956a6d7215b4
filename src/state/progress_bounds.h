#pragma once
// The most a player's wallet, experience and level can hold. The game stops
// each value here when it writes it, and a save copy past it is refused as
// damaged or forged: one bound for both, so whatever the game saves, it can
// also restore. The wallet's headroom below the integer's end keeps the sum of
// a wallet and a reward far from overflowing anywhere it is added up.

#include <algorithm>

namespace kalvette {

inline constexpr int kMostCoinsOrGems = 1'000'000'000;
inline constexpr int kMostExperience = 1'000'000'000;
inline constexpr int kHighestPlayerLevel = 10'000;

constexpr int WithinWallet(int amount) { return std::clamp(amount, 0, kMostCoinsOrGems); }

}  // namespace kalvette
