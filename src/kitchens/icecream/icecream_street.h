#pragma once
// The ice cream street (city 9) as the shared code sees it. Its makers, menu,
// serving and unlocks are here; the map still shows it as coming soon.
// TODO(kitchens/icecream): the kitchen controller, its scene, art and lessons.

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
  const UnlockTable& Unlocks() const override;   // icecream_unlocks.cpp
  const ServeProfile& Serves() const override;
  ProductKind KindOf(int productId) const override;
  const StreetMissions* Missions() const override;  // icecream_missions.cpp
};

}  // namespace kalvette
