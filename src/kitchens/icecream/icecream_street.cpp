// The icecream street's levels and their result, as the level and result screens ask.

#include "kitchens/icecream/icecream_street.h"
#include "analytics/analytics_event_name.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_icecream_street};

}  // namespace

const StreetLevels& IcecreamStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
