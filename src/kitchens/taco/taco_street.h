#pragma once
// The taco street (city 16) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/taco): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class TacoStreet : public PlannedStreet {
 public:
  TacoStreet() : PlannedStreet(16) {}
  // A bubble popping in puts every customer's icons back at once.
  bool RestsEveryBubble() const override { return true; }
};

}  // namespace kalvette
