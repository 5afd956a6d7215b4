#pragma once
// The Asian street (city 5) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/asian): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_oriental_street{187};

class AsianStreet : public PlannedStreet {
 public:
  AsianStreet() : PlannedStreet(5) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // asian_street.cpp
  std::string_view ArtFolder() const override { return "asian"; }
  const SupportGrants* Grants() const override;  // asian_support.cpp
};

}  // namespace kalvette
