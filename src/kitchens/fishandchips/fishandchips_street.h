#pragma once
// The fish-and-chips street (city 11) as the shared code sees it. Its chips
// fryer, crumpet pan, serving rules and mission table are built; its kitchen
// is not yet, so the map shows it as coming soon and its missions wait for it.
// TODO(kitchens/fishandchips): the kitchen controller, its scene, touches,
// lessons, levels, customers and exterior.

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
  const SupportGrants* Grants() const override;     // fishandchips_support.cpp
  const ServeProfile& Serves() const override;      // fishandchips_street.cpp
  const StreetMissions* Missions() const override;  // fishandchips_missions.cpp
};

}  // namespace kalvette
