#pragma once
// The ice cream street (city 9) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/icecream): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class IcecreamStreet : public PlannedStreet {
 public:
  IcecreamStreet() : PlannedStreet(9) {}
  const StreetLevels& Levels() const override;  // icecream_street.cpp
  std::string_view ArtFolder() const override { return "ice_cream"; }
};

}  // namespace kalvette
