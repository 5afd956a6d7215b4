#pragma once
// The tapas street (city 13) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/tapas): the kitchen, its scene and its tables.

#include "kitchen/planned_street.h"

namespace kalvette {

class TapasStreet : public PlannedStreet {
 public:
  TapasStreet() : PlannedStreet(13) {}
  // A bubble leaves its icons at the size they have.
  bool KeepsIconSize() const override { return true; }
};

}  // namespace kalvette
