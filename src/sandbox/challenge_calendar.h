#pragma once
// The weekly cook-off's calendar as the live-operations service keeps it: a
// cook-off opens at midnight on the first and the third Thursday of each
// month and runs four days. The service names the one running now, or the
// next one once the last has ended.

#include <string>
#include <string_view>

#include "platform/dates.h"

namespace sandbox {

inline constexpr double kCookOffDays = 4;
// The switch of the cook-off, and the attribute of its resource that carries the trigger time.
inline constexpr std::string_view kCookOffSwitch = "carnival_challenge";
inline constexpr std::string_view kCookOffTriggerAttribute = "challenge_trigger_time";

// The trigger time of the cook-off running at localNow, or of the next one.
platform::DateTime CurrentCookOff(platform::DateTime localNow);
// The same as the text the game stores ("2027-01-07 00:00:00").
std::string CurrentCookOffText(platform::DateTime localNow);

}  // namespace sandbox
