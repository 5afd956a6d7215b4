#pragma once
// The Asian street (city 5) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/asian): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class AsianStreet : public PlannedStreet {
 public:
  AsianStreet() : PlannedStreet(5) {}
  const StreetLevels& Levels() const override;  // asian_street.cpp
  std::string_view ArtFolder() const override { return "asian"; }
};

}  // namespace kalvette
