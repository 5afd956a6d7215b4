// The ramen street's levels and their result, as the level and result screens ask.

#include "kitchens/ramen/ramen_street.h"
#include "analytics/analytics_event_name.h"
#include "analytics/swrve_manager.h"
#include "kitchens/ramen/ramen_plate_rules.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_ramen_street};

}  // namespace

const StreetLevels& RamenStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

std::shared_ptr<const PlateRules> RamenStreet::Plates() const {
  return ramen::Plates();
}

bool RamenStreet::SwitchedOn() const {
  SwrveManager* swrve = SwrveManager::Existing();
  return swrve && swrve->RamenEnabled();
}

}  // namespace kalvette
