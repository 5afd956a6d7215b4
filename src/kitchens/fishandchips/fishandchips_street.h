#pragma once
// The fish-and-chips street (city 11) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/fishandchips): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_fish_n_chips_street{193};

class FishAndChipsStreet : public PlannedStreet {
 public:
  FishAndChipsStreet() : PlannedStreet(11) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // fishandchips_street.cpp
  std::string_view ArtFolder() const override { return "fish_and_chips"; }
  const SupportGrants* Grants() const override;  // fishandchips_support.cpp
};

}  // namespace kalvette
