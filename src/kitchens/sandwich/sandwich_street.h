#pragma once
// The sandwich street (city 4) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/sandwich): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class SandwichStreet : public PlannedStreet {
 public:
  SandwichStreet() : PlannedStreet(4) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
};

}  // namespace kalvette
