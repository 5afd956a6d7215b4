#pragma once
// The Asian street (city 5) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/asian): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class AsianStreet : public PlannedStreet {
 public:
  AsianStreet() : PlannedStreet(5) {}
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
};

}  // namespace kalvette
