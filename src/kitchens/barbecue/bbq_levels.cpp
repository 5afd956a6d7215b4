// The barbecue street's levels and their result, as the level and result screens ask.

#include "analytics/analytics_event_name.h"
#include "kitchens/barbecue/bbq_street.h"
#include "state/stored_counters.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_bbq_street};
// The side trays' rows are bought with the products they hold, not as appliances of their own.
constexpr int kUncountedAppliances[] = {1, 2, 3};

}  // namespace

const StreetLevels& BbqStreet::Levels() const {
  static const StreetLevels kLevels{.completedReports = kCompleted,
                                    .noLossRun = &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ,
                                    .uncountedAppliances = kUncountedAppliances};
  return kLevels;
}

}  // namespace kalvette
