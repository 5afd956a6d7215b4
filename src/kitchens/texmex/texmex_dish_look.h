#pragma once
// Where the parts of a dish sit on its plate, in reference pixels of the
// plate's own picture: the main in the middle, sour cream on top of it, the
// salad to its left and the rice to its right, so that any two dishes read
// apart at a glance. The plates and the order bubbles both lay dishes out so.

namespace kalvette::texmex_look {

struct Spot {
  float x, y;  // reference pixels, y up
  float scale;
};

inline constexpr Spot kMain{0, 2, 0.62f};
inline constexpr Spot kSides[3] = {{4, 8, 0.72f}, {-24, -4, 0.72f}, {24, -4, 0.72f}};

}  // namespace kalvette::texmex_look
