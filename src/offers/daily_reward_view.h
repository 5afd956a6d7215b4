#pragma once
// The daily reward calendar's popup: 28 day cards in four rows over the city
// map, the current day lit, the days taken ticked, and the collect button.

#include "platform/scene.h"

namespace kalvette {

class DailyRewardSystem;

DailyRewardSystem& BuildDailyRewardView(platform::Scene& scene);

}  // namespace kalvette
