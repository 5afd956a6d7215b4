// The alpine street's levels and their result, as the level and result screens ask.

#include "analytics/analytics_event_name.h"
#include "kitchens/alpine/alpine_street.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_bratwurst_street};

// The screen ratios where this kitchen is framed unlike most.
constexpr FramingRow kFramingRows[] = {{"1.5", 6.3f}, {"1.50", 6.3f}, {"1.59", 6.0f},
                                       {"1.6", 6.0f}, {"1.60", 6.0f}, {"2.05", 5.55f}};
const KitchenFraming kFraming{.rows = kFramingRows};

}  // namespace

const StreetLevels& AlpineStreet::Levels() const {
  static const StreetLevels kLevels{
      .dessertRefill = DessertRefillGate::kUnlockedNotZero, .framing = &kFraming, .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
