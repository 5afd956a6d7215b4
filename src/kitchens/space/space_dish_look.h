#pragma once
// Where the parts of a dish sit on its plate, in reference pixels of the
// plate's own picture: the main across the middle, the rance sauce pooled
// under its front edge, the salad at the back left and the rice bowl with its
// chopsticks at the back right. The plates and the order bubbles both lay
// dishes out so.

#include "kitchen/dish_spot.h"

namespace kalvette::space_look {

using Spot = DishSpot;

inline constexpr Spot kMain{0, 0, 0.6f};
inline constexpr Spot kSides[3] = {{0, -14, 0.7f}, {-22, 10, 0.66f}, {22, 10, 0.66f}};

}  // namespace kalvette::space_look
