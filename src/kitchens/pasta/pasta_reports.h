#pragma once
// The pasta street's own first-level lesson reports: its ids, in the gaps the
// shared list (analytics/analytics_event_name.h) leaves for them. The first
// level's reports that shared screens also send stay in the shared list.

#include "analytics/analytics_event_name.h"

namespace kalvette::PastaReport {

inline constexpr AnalyticsEventName ftue_l1_second_prompt{5};
inline constexpr AnalyticsEventName ftue_l1_coffee_prompt_shown{12};
inline constexpr AnalyticsEventName ftue_l1_coffee_ready{13};
inline constexpr AnalyticsEventName ftue_l1_white_sauce_pasta_prompt{23};
inline constexpr AnalyticsEventName ftue_l1_nonLinear_sauce_burnt_prompt_shown{54};
inline constexpr AnalyticsEventName ftue_l1_nonLinear_sauce_burnt_completed{55};

}  // namespace kalvette::PastaReport
