#pragma once
// The values the channel bridge keeps: per account, and on the device
// whoever plays.

#include <string_view>

#include "state/stored.h"

namespace kalvette::ChannelKeys {

// Save counters of the local save file and of the last upload.
inline constexpr Stored<Int> saveMyDataToLocal{"SaveMyDataToLocal", 1};
inline constexpr Stored<Int> saveMyDataToCloud{"SaveMyDataToCloud", 0};
// Present: this account has logged in on this device before.
inline constexpr Stored<Int> playerFirstLogin{"PlayerFirstLogin", 0};
// Present: the first recharge of this account has been registered.
inline constexpr Stored<Int> playerFirstPaySucceed{"PlayerFirstPaySucceed", 0};

// Device-wide: the player accepted the user agreement; the splash logs in at once.
inline constexpr std::string_view kPlayerSucceedEnter = "PlayerSucceedEnter";
// Device-wide: 1 makes the splash start the channel login at once.
inline constexpr std::string_view kPlayerLoginOut = "PlayerLoginOut";

}  // namespace kalvette::ChannelKeys
