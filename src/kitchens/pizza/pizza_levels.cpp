// The pizza street's levels and their result, as the level and result screens ask.

#include "analytics/analytics_event_name.h"
#include "kitchens/pizza/pizza_street.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_pizza_street};

}  // namespace

const StreetLevels& PizzaStreet::Levels() const {
  static const StreetLevels kLevels{.completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
