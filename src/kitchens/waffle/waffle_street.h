#pragma once
// The waffle street (city 8) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/waffle): the kitchen, its scene and its tables.

#include <array>

#include "kitchen/planned_street.h"

namespace kalvette {

class WaffleStreet : public PlannedStreet {
 public:
  WaffleStreet() : PlannedStreet(8) {}
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kWaffleBubbleY = {0.82f, -0.025f, -0.82f};

}  // namespace kalvette
