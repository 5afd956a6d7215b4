#pragma once
// The waffle street (city 8) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/waffle): the kitchen, its scene and its tables.

#include <array>

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_waffle_street{190};

class WaffleStreet : public PlannedStreet {
 public:
  WaffleStreet() : PlannedStreet(8) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // waffle_street.cpp
  std::string_view ArtFolder() const override { return "waffle"; }
  const SupportGrants* Grants() const override;  // waffle_support.cpp
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kWaffleBubbleY = {0.82f, -0.025f, -0.82f};

}  // namespace kalvette
