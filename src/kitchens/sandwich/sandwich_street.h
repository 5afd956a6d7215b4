#pragma once
// The sandwich street (city 4) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/sandwich): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class SandwichStreet : public PlannedStreet {
 public:
  SandwichStreet() : PlannedStreet(4) {}
  const StreetLevels& Levels() const override;  // sandwich_street.cpp
  std::string_view ArtFolder() const override { return "sandwich"; }
};

}  // namespace kalvette
