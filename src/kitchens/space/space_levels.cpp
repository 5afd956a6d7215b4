// The space street's levels and their result, as the level and result screens ask.

#include "analytics/analytics_event_name.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_street.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_space_street};

// The screen ratios where this kitchen is framed unlike most.
constexpr FramingRow kFramingRows[] = {
    {"1.5", 6.5f},  {"1.50", 5.6f}, {"1.59", 5.6f}, {"1.6", 6.2f},  {"1.60", 6.3f}, {"1.66", 6.0f},
    {"1.70", 5.8f}, {"1.77", 6.0f}, {"1.33", 7.5f}, {"1.42", 6.9f}, {"2.05", 5.5f},
};
const KitchenFraming kFraming{.rows = kFramingRows, .otherRatio = 5.6f};

}  // namespace

const StreetLevels& SpaceStreet::Levels() const {
  static const StreetLevels kLevels{.bonusColumns = 7,
                                    .demoBarAimsAtTarget = true,
                                    .kitchenUpgradesOnExteriorTurn = true,
                                    .dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .framing = &kFraming,
                                    .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette

namespace kalvette {
std::string_view SpaceStreet::KitchenArt() const { return space_art::kBundle; }
}  // namespace kalvette
