#pragma once
// The tapas street (city 13) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/tapas): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_tapas_street{195};

class TapasStreet : public PlannedStreet {
 public:
  TapasStreet() : PlannedStreet(13) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  bool ExteriorPricesFromTables() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // tapas_street.cpp
  std::string_view ArtFolder() const override { return "tapas"; }
  // A bubble leaves its icons at the size they have.
  bool KeepsIconSize() const override { return true; }
  const SupportGrants* Grants() const override;  // tapas_support.cpp
};

}  // namespace kalvette
