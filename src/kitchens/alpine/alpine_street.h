#pragma once
// The Alpine street (city 12) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/alpine): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_bratwurst_street{194};

class AlpineStreet : public PlannedStreet {
 public:
  AlpineStreet() : PlannedStreet(12) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // alpine_street.cpp
  std::string_view ArtFolder() const override { return "alpine"; }
  const SupportGrants* Grants() const override;  // alpine_support.cpp
};

}  // namespace kalvette
