// The tapas street's levels and their result, as the level and result screens ask.

#include "kitchens/tapas/tapas_street.h"
#include "analytics/analytics_event_name.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_tapas_street};

}  // namespace

const StreetLevels& TapasStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
