#pragma once
// The space street (city 14) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/space): the kitchen, its scene and its tables.

#include <array>

#include "kitchen/planned_street.h"

namespace kalvette {

class SpaceStreet : public PlannedStreet {
 public:
  SpaceStreet() : PlannedStreet(14) {}
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kSpaceBubbleX = {-1.618f, -1.605001f, -1.65f};
inline constexpr std::array<float, 3> kSpaceBubbleY = {1.344f, 0.58f, -0.1949999f};

}  // namespace kalvette
