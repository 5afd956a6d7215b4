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
// Present: the first-recharge reward has been claimed on this device.
inline constexpr Stored<Int> saveFirstPay{"SaveFirstPay", 0};

// The welfare claims sent and not yet paid here. Each is set before its
// request goes and cleared in the frame the reward is paid, so a claim the
// server took while the game was killed is paid at the next check instead of
// lost, and never paid twice.
inline constexpr Stored<Int> firstPayClaim{"WelfareFirstPayClaim", 0};
// The signed-days count the sign-in was sent at, plus one; 0: none in flight.
inline constexpr Stored<Int> signInClaim{"WelfareSignInClaim", 0};
// The mailbox record's id whose award was claimed; 0: none in flight.
inline constexpr Stored<Int> mailboxClaim{"WelfareMailboxClaim", 0};
// Present: a month-card day was claimed and its reply not read yet.
inline constexpr Stored<Int> monthCardClaim{"WelfareMonthCardClaim", 0};

// Device-wide: the player accepted the user agreement; the splash logs in at once.
inline constexpr std::string_view kPlayerSucceedEnter = "PlayerSucceedEnter";
// Device-wide: 1 makes the splash start the channel login at once.
inline constexpr std::string_view kPlayerLoginOut = "PlayerLoginOut";

}  // namespace kalvette::ChannelKeys
