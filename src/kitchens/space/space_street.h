#pragma once
// The space street (city 14) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/space): the kitchen, its scene and its tables.

#include <array>

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_space_street{196};

class SpaceStreet : public PlannedStreet {
 public:
  SpaceStreet() : PlannedStreet(14) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // space_street.cpp
  std::string_view ArtFolder() const override { return "space"; }
  const SupportGrants* Grants() const override;  // space_support.cpp
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kSpaceBubbleX = {-1.618f, -1.605001f, -1.65f};
inline constexpr std::array<float, 3> kSpaceBubbleY = {1.344f, 0.58f, -0.1949999f};

}  // namespace kalvette
