// The waffle street's levels and their result, as the level and result screens ask.

#include "kitchens/waffle/waffle_street.h"
#include "analytics/analytics_event_name.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_waffle_street};

}  // namespace

const StreetLevels& WaffleStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kNever, .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
