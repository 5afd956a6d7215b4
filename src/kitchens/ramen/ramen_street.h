#pragma once
// The ramen street (city 15) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/ramen): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_ramen_street{197};

class RamenStreet : public PlannedStreet {
 public:
  RamenStreet() : PlannedStreet(15) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  std::optional<SoundState> ResumeSound() const override;
  const StreetLevels& Levels() const override;  // ramen_street.cpp
  std::string_view ArtFolder() const override { return "ramen"; }
  // Opened by live operations: the street is there only while its switch is on.
  bool SwitchedOn() const override;
  const SupportGrants* Grants() const override;  // ramen_support.cpp
  const StreetMissions* Missions() const override;  // ramen_missions.cpp
  std::shared_ptr<const PlateRules> Plates() const override;
};

}  // namespace kalvette
