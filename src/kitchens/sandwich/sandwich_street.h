#pragma once
// The sandwich street (city 4) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/sandwich): the kitchen, its scene and its tables.

#include <array>

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_sandwich_street{186};

class SandwichStreet : public PlannedStreet {
 public:
  SandwichStreet() : PlannedStreet(4) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // sandwich_street.cpp
  std::string_view ArtFolder() const override { return "sandwich"; }
  const SupportGrants* Grants() const override;  // sandwich_support.cpp
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kSandwichBubbleY = {0.764f, -0.05f, -0.9f};

}  // namespace kalvette
