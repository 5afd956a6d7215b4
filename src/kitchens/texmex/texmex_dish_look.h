#pragma once
// Where the parts of a dish sit on its plate, in reference pixels of the
// plate's own picture: the main large in the middle, a small dollop of sour
// cream on its upper right, the salad low at its left and the rice low at its
// right. The sides keep clear of the main's middle, so the main's own shape
// (wedges, a barred breast, a fried roll) decides which dish it is at bubble
// size. The plates and the order bubbles both lay dishes out so.

#include "kitchen/dish_spot.h"

namespace kalvette::texmex_look {

using Spot = DishSpot;

inline constexpr Spot kMain{0, 4, 0.7f};
inline constexpr Spot kSides[3] = {{18, 14, 0.56f}, {-27, -8, 0.64f}, {27, -8, 0.64f}};

}  // namespace kalvette::texmex_look
