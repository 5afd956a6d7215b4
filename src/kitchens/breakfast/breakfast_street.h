#pragma once
// The breakfast street (city 7) as the shared code sees it. Its kitchen is
// not built yet; the map shows it as coming soon.
// TODO(kitchens/breakfast): the kitchen, its scene and its tables.

#include <array>

#include "kitchen/planned_street.h"

namespace kalvette {

class BreakfastStreet : public PlannedStreet {
 public:
  BreakfastStreet() : PlannedStreet(7) {}
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units (a layout of the street's own once its kitchen is built).
inline constexpr std::array<float, 3> kBreakfastBubbleY = {1.5f, 0.74f, -0.0349999f};
inline constexpr std::array<float, 3> kBreakfastBubbleX = {-1.657501f, -1.605001f, -1.65f};

}  // namespace kalvette
