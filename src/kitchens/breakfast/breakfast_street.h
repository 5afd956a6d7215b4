#pragma once
// The breakfast street (city 7) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/breakfast): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class BreakfastStreet : public PlannedStreet {
 public:
  BreakfastStreet() : PlannedStreet(7) {}
  const StreetLevels& Levels() const override;  // breakfast_street.cpp
  std::string_view ArtFolder() const override { return "breakfast"; }
};

}  // namespace kalvette
