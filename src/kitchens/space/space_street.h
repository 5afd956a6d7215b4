#pragma once
// The space street (city 14) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/space): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class SpaceStreet : public PlannedStreet {
 public:
  SpaceStreet() : PlannedStreet(14) {}
  const StreetLevels& Levels() const override;  // space_street.cpp
  std::string_view ArtFolder() const override { return "space"; }
};

}  // namespace kalvette
