// The asian street's levels and their result, as the level and result screens ask.

#include "analytics/analytics_event_name.h"
#include "kitchens/asian/asian_street.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_oriental_street};

// The screen ratios where this kitchen is framed unlike most.
constexpr FramingRow kFramingRows[] = {{"2.05", 5.5f}};
const KitchenFraming kFraming{.rows = kFramingRows};

}  // namespace

const StreetLevels& AsianStreet::Levels() const {
  static const StreetLevels kLevels{.framing = &kFraming, .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
