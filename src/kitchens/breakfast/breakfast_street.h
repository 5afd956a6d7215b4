#pragma once
// The breakfast street (city 7) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/breakfast): the kitchen, its scene and its tables.

#include <array>

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_breakfast_street{189};

class BreakfastStreet : public PlannedStreet {
 public:
  BreakfastStreet() : PlannedStreet(7) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // breakfast_street.cpp
  std::string_view ArtFolder() const override { return "breakfast"; }
  const SupportGrants* Grants() const override;  // breakfast_support.cpp
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kBreakfastBubbleY = {1.5f, 0.74f, -0.0349999f};
inline constexpr std::array<float, 3> kBreakfastBubbleX = {-1.657501f, -1.605001f, -1.65f};

}  // namespace kalvette
