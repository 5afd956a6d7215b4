#pragma once
// The taco street (city 16) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/taco): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class TacoStreet : public PlannedStreet {
 public:
  TacoStreet() : PlannedStreet(16) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // taco_street.cpp
  std::string_view ArtFolder() const override { return "taco"; }
  // Opened by live operations: the street is there only while its switch is on.
  bool SwitchedOn() const override;
  void LevelRetried() const override;
  void LevelAbandoned() const override;
};

}  // namespace kalvette
