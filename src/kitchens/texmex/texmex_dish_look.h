#pragma once
// Where the parts of a dish sit on its plate, in reference pixels of the
// plate's own picture, and which draws over which. The plate is seen from the
// front, so what lies further back is drawn first: the salad and the dollop
// of sour cream stand behind the main at its upper left and right, the main
// lies in the middle and the rice heaps at its lower right in front of it,
// where it covers only the corner of the main. The chicken steak and the
// chimichanga, thick as they are, lie over everything. Drawn the other way,
// three sides over a quesadilla's wedges hid it: at bubble size the main's own
// shape (wedges, a barred breast, a fried roll) must decide the dish. A dish
// in the hand draws in the same order, and the plates and the order bubbles
// both lay dishes out so.

#include <array>

#include "kitchen/dish_spot.h"

namespace kalvette::texmex_look {

using Spot = DishSpot;

inline constexpr Spot kMain{0, 2, 0.7f};
// Sour cream, salad, rice.
inline constexpr Spot kSides[3] = {{25, 15, 0.52f}, {-26, 13, 0.6f}, {25, -12, 0.58f}};

// How far forward each part is drawn, by role: quesadilla, chicken steak,
// chimichanga, then sour cream, salad, rice. A higher rank draws over a lower.
inline constexpr std::array<int, 6> kDepth = {2, 4, 4, 1, 0, 3};

}  // namespace kalvette::texmex_look
