// The sandwich street's levels and their result, as the level and result screens ask.

#include "kitchens/sandwich/sandwich_street.h"
#include "analytics/analytics_event_name.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_sandwich_street};

}  // namespace

const StreetLevels& SandwichStreet::Levels() const {
  static const StreetLevels kLevels{.completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
