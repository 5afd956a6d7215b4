#pragma once
// The ice cream street (city 9) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/icecream): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_icecream_street{191};

class IcecreamStreet : public PlannedStreet {
 public:
  IcecreamStreet() : PlannedStreet(9) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  std::string_view QuestTextKey(std::string_view key) const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // icecream_street.cpp
  std::string_view ArtFolder() const override { return "ice_cream"; }
  const SupportGrants* Grants() const override;  // icecream_support.cpp
};

}  // namespace kalvette
