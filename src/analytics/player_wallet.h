#pragma once
// The stored balances and player level the reports quote. They are read from
// the player's store as they stand, under the keys the level controller keeps
// them in.
// (The player level is PlayerExperience::PL.)

#include "state/stored.h"

namespace kalvette::PlayerWallet {

inline constexpr Stored<ScrambledA> coins{"TC", 0};
inline constexpr Stored<ScrambledA> gems{"TG", 0};
inline constexpr Stored<ScrambledA> playerLevel{"PL", 1};

}  // namespace kalvette::PlayerWallet
