#pragma once
// The little swell of a HUD counter as a reward icon lands on it: an animator
// that rests until its flag ("CoinAnim", "GoldAnim" or "XPAnim") is switched
// on, then swells the counter once and settles back. It runs on real time, as
// the icons do, so it also plays over a paused level.

#include <string>

#include "platform/animator.h"
#include "platform/node.h"

namespace kalvette {

inline constexpr float kCounterPulseSeconds = 0.3f;
inline constexpr float kCounterPulseScale = 1.25f;
// The flag of an event's ticket counter, which its flying tickets swell.
inline constexpr const char* kTicketPulseFlag = "TicketAnim";

platform::Animator& AddCounterPulse(platform::Node& counter, const std::string& flag);

}  // namespace kalvette
