#pragma once
// Where the parts of a breakfast plate sit, in reference pixels of the
// plate's own picture: the main in the middle, the fried tomatoes to its
// left, the toast leaning at the back right and the beans in front, so any
// two plates read apart at a glance. The plates and the order bubbles both
// lay dishes out so.

#include "kitchen/dish_spot.h"

namespace kalvette::breakfast_look {

using Spot = DishSpot;

inline constexpr Spot kMain{0, 4, 0.62f};
inline constexpr Spot kSides[3] = {{-26, 2, 0.6f}, {24, 14, 0.6f}, {10, -18, 0.6f}};

}  // namespace kalvette::breakfast_look
