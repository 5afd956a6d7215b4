// The breakfast street's levels and their result, as the level and result screens ask.

#include "analytics/analytics_event_name.h"
#include "kitchens/breakfast/breakfast_street.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_breakfast_street};

}  // namespace

const StreetLevels& BreakfastStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedIsOne, .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
