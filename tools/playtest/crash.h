#pragma once
// The crash test: plays the game in a child process as a player does, by
// touches alone (the campaign's player: levels played by the bot, upgrades
// bought and missions claimed on their buttons), kills it with SIGKILL at a
// random moment of play, just after a change of the standing, or during the
// start itself, starts it again on the same profile, and checks every life.
//
// The standing (coins, gems, player level and experience, every upgrade level
// bought, every mission claimed) is read at the end of each frame, just
// before the store commits it. Each change must add up to what the player
// did (see crash_ledger.h) and is told to the parent, and so is the commit
// after it. The parent keeps every committed standing in order (see
// crash_history.h): a new life must find the last one committed, or the one
// committing at the kill; the state file, once written out, must hold what
// the device holds; and the server's copy must be one the device committed,
// never ahead of the device and never going back. A start that hangs fails.
//
// Some starts are stopped on purpose where a kill hurts the save most: just
// after the download of the server's copy, half-way through applying a copy,
// and after a restore before its mark is cleared. Every `harmEvery`th kill
// also cuts the power (the last writes of the store's log are lost) or
// damages a page of the store, in turn; then the progress must come back but
// for the last few frames.

#include <cstdint>
#include <ostream>

#include "playtest/driver.h"

namespace playtest {

// 0 when every start passed its checks.
int RunCrashRounds(DriverOptions options, int rounds, std::uint32_t seed, std::ostream& out, int harmEvery = 0,
                   bool verbose = false);

}  // namespace playtest
