#pragma once
// The application id and key the game presents to the live-operations
// service. The shipped values are only defaults: the program's settings carry
// them ("liveOpsAppId", "liveOpsApiKey") and hand them over at start.

#include <string_view>

namespace kalvette {

inline constexpr std::string_view kDefaultLiveOpsAppId = "4817";
inline constexpr std::string_view kDefaultLiveOpsApiKey = "KvtLiveOpsDeskBridge";

}  // namespace kalvette
