#pragma once
// Stored identity, experiment and analytics values of the account.

#include <string_view>

#include "state/session_state.h"
#include "state/stored.h"
#include "state/stored_special.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// The live-operations experiment this player is in.
inline constexpr Stored<MaybeText> bucketID{"bucketID"};
inline constexpr Stored<Text> experimentID{"experimentID", "null"};
// Level number and city number + 1 reported with events.
inline constexpr Stored<Int> levelNoForAnalytics{"levelNoForAnalytics", 1};
inline constexpr Stored<Int> locationNoForAnalytics{"locationNoForAnalytics", 1};
// From the social profile and the games service.
inline constexpr Stored<Int> FBFriendsCount{"FBFriendsCount", 0};
inline constexpr Stored<Text> userFBGender{"userFBGender", "null"};
inline constexpr Stored<Text> userGPlayID{"userGPlayID", "null"};
inline constexpr StoredTextList UserFBAgeRange{"UFBAR", 2, "null", &userFBAgeRange};
// A support push kept until it is handled ("PUSH|...|" or "ENABLE|...|").
inline constexpr Stored<Text> FirebaseMessage{"FirebaseMessage", ""};
// 1: the casino and the cruise texts; 0: the slot machine and the party bus.
inline constexpr Stored<Int> ZBK_Feature_Enabled{"ZBK_Feature_Enabled", 0};
inline constexpr Stored<Flag> isQDGameProgressionFiredForPastaLocationCompleted{"isQDGameProgressionFiredForPastaLocationCompleted", false};
inline constexpr Stored<Flag> IsAllDataPushedToPB{"IsAllDataPushedToPB", false};
inline constexpr Stored<ScrambledA> playerID{"PiD", 0};
inline constexpr Stored<MaybeText> udidForIOSAmazon{"udidForIOSAmazon"};
inline constexpr std::string_view DefalutUserModeForPB = "guest";
inline constexpr Stored<Flag> Enable_count{"RUP", true};
inline constexpr Stored<Flag> isFbInviteDoneFirstTime{"isFbInviteDoneFirstTime", true};

// clang-format on

}  // namespace kalvette::Global
