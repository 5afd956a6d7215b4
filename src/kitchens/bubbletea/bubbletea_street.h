#pragma once
// The bubble tea street (city 10) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/bubbletea): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class BubbleTeaStreet : public PlannedStreet {
 public:
  BubbleTeaStreet() : PlannedStreet(10) {}
  const StreetLevels& Levels() const override;  // bubbletea_street.cpp
  std::string_view ArtFolder() const override { return "bubble_tea"; }
};

}  // namespace kalvette
