// The bubbletea street's levels and their result, as the level and result screens ask.

#include "kitchens/bubbletea/bubbletea_street.h"
#include "analytics/analytics_event_name.h"
#include "kitchens/bubbletea/bubbletea_serve_profile.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_bubble_tea_street};

}  // namespace

const ServeProfile& BubbleTeaStreet::Serves() const { return BubbleTeaServeProfile(); }

const StreetLevels& BubbleTeaStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
