#pragma once
// The crash test: plays the game in a child process, kills it with SIGKILL at
// a random moment of play (buying upgrades, claiming rewards, saving, the back
// key), starts it again on the same profile, and checks at every start that
// the game starts, that every purchase and claim the player saw finish is
// stored exactly once, that the coins agree with them, and that the local
// copy of the save reads whole.

#include <cstdint>
#include <ostream>

#include "playtest/driver.h"

namespace playtest {

// 0 when every start passed its checks.
int RunCrashRounds(DriverOptions options, int rounds, std::uint32_t seed, std::ostream& out);

}  // namespace playtest
