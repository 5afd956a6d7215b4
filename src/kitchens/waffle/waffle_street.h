#pragma once
// The waffle street (city 8) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/waffle): the kitchen, its scene and its tables.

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
};

}  // namespace kalvette
