#pragma once
// The crash test: plays the game in a child process, kills it with SIGKILL at
// a random moment of play (buying upgrades, claiming rewards, refunds, saving,
// the back key) or of the start itself, starts it again on the same profile,
// and checks at every start that the game starts in time, that every step the
// player saw finish is stored exactly once, that the coins agree with the
// upgrades bought, that the local copy saved then holds what the device
// holds, and that the server's copy reads whole, holds no step the device
// lacks and never goes back. Some starts are stopped on purpose where a kill
// hurts the save most: just after the download of the server's copy,
// half-way through applying a copy, and after a restore before its mark is
// cleared. Every `harmEvery`th kill also cuts the power (the last writes of
// the store's log are lost) or damages a page of the store, in turn; then the
// progress must come back but for the last few steps.

#include <cstdint>
#include <ostream>

#include "playtest/driver.h"

namespace playtest {

// 0 when every start passed its checks.
int RunCrashRounds(DriverOptions options, int rounds, std::uint32_t seed, std::ostream& out, int harmEvery = 0);

}  // namespace playtest
