// The fishandchips street's levels and their result, as the level and result screens ask.

#include "kitchens/fishandchips/fishandchips_street.h"
#include "analytics/analytics_event_name.h"
#include "kitchens/fishandchips/fishandchips_serve_profile.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_fish_n_chips_street};

}  // namespace

const StreetLevels& FishAndChipsStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

const ServeProfile& FishAndChipsStreet::Serves() const { return FishAndChipsServeProfile(); }

}  // namespace kalvette
