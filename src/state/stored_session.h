#pragma once
// Stored counts and times of runs and launches.

#include <string>

#include "state/stored.h"
#include "state/stored_special.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// Runs started; raised once a run.
inline constexpr Stored<Int> SessionCount{"SessionCount", 0};
// Real-time seconds of the last run, and of all runs before it.
inline constexpr Stored<Float> CurrentSessionTime{"CurrentSessionTime", 0.0f};
inline constexpr Stored<Float> LifeTimeSessionTime{"LifeTimeSessionTime", 0.0f};
// Game-clock seconds at which the title screen was last entered.
inline constexpr Stored<Float> gameStartTime{"gameStartTime", 0.0f};
inline constexpr Stored<Flag> IsFirstLaunch{"IsFirstLaunch", true};
// Reads as the game clock's time until a first launch date is stored.
inline constexpr LaunchDateText FirstLaunchDate{"FirstLaunchDate"};
inline constexpr Stored<Flag> isFreshUser{"isFreshUser", false};
inline constexpr Stored<Flag> isFreshUserAwardedWithGems{"isFreshUserAwardedWithGems", false};
inline constexpr Stored<Flag> IsFirstAttemptInADay{"IsFirstAttemptInADay", false};
// The last server time received, as a date text; empty while unknown.
inline constexpr Stored<Text> ServerTime{"ServerTime", ""};
// Seconds until the running upgrades finish, for their notification.
inline constexpr Stored<Int> upgradeNotificationTime{"upgradeNotificationTime", 0};
// The city last selected on the city map, and the city last visited.
inline constexpr Stored<Int> TempCityID{"TempCityID", 0};
inline constexpr Stored<Int> LatestPlayedCityID{"LatestPlayedCityID", 0};

// How the device reaches the internet: "mobiledata", "wifi" or "nonetwork".
// Read from the device each time; not stored.
std::string NetworkType();

// clang-format on

}  // namespace kalvette::Global
