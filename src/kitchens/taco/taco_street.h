#pragma once
// The taco street (city 16) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/taco): the kitchen, its scene and its tables.

#include <array>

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
  // A bubble popping in puts every customer's icons back at once.
  bool RestsEveryBubble() const override { return true; }
  const SupportGrants* Grants() const override;  // taco_support.cpp
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kTacoBubbleX = {-1.618f, -1.605001f, -1.65f};
inline constexpr std::array<float, 3> kTacoBubbleY = {1.56f, 0.7f, -0.169f};

}  // namespace kalvette
