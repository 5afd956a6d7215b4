#pragma once
// The values the splash keeps between starts, one line each, read and written
// straight through the account's store. The demo flag is read all through
// level play; the others only at start-up.

#include "state/stored.h"

namespace kalvette::StartupFlags {

// The level to be played is the first-run demo (level 0 of the first street).
inline constexpr Stored<Flag> OpenDemoLevel{"OpenDemoLevel", false};
// The encrypted balance file exists.
inline constexpr Stored<Flag> IsDataLoaded{"IsDataLoaded", false};
// The advertisement configuration copy exists.
inline constexpr Stored<Flag> IsAdDataLoaded{"IsAdDataLoaded", false};
// How many times the splash has started.
inline constexpr Stored<Int> gameSession{"gameSession", 0};
// The version code of the build that last started.
inline constexpr Stored<Int> versionCode{"versionCode", 0};
// The day kept for the advertisement configuration copy; absent reads as now.
inline constexpr Stored<MaybeText> currentDay{"currentDay"};

}  // namespace kalvette::StartupFlags
