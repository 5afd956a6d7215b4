#pragma once
// The bubble tea street (city 10) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/bubbletea): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_bubble_tea_street{192};

class BubbleTeaStreet : public PlannedStreet {
 public:
  BubbleTeaStreet() : PlannedStreet(10) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // bubbletea_street.cpp
  std::string_view ArtFolder() const override { return "bubble_tea"; }
  const SupportGrants* Grants() const override;  // bubbletea_support.cpp
  const ServeProfile& Serves() const override;   // bubbletea_street.cpp
};

}  // namespace kalvette
