#pragma once
// Where the parts of a dish sit on its plate, in reference pixels of the
// plate's own picture: the main on the left half, drawn over everything so
// its silhouette (the star steak's five points above all) stays whole; the
// salad at the back right and the rice bowl with its chopsticks at the front
// right, both clear of the main; the rance sauce pooled under the main's
// front edge, peeking out to the right of it. The plates and the order
// bubbles both lay dishes out so.

#include "kitchen/dish_spot.h"

namespace kalvette::space_look {

using Spot = DishSpot;

inline constexpr Spot kMain{-18, 2, 0.62f};
// Rance sauce, space salad, white rice.
inline constexpr Spot kSides[3] = {{-2, -14, 0.62f}, {23, 11, 0.6f}, {25, -9, 0.6f}};

}  // namespace kalvette::space_look
