#pragma once
// The Alpine street (city 12) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/alpine): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class AlpineStreet : public PlannedStreet {
 public:
  AlpineStreet() : PlannedStreet(12) {}
  const StreetLevels& Levels() const override;  // alpine_street.cpp
  std::string_view ArtFolder() const override { return "alpine"; }
};

}  // namespace kalvette
