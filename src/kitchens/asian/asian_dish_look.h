#pragma once
// Where the parts of a noodle-house plate sit, in reference pixels of the
// plate's own picture: the noodles a nest at the back, the main on top of
// them in the middle, the bok choy to its left and the soy gravy poured in
// front, so any two plates read apart at a glance. The plates and the order
// bubbles both lay dishes out so.

namespace kalvette::asian_look {

struct Spot {
  float x, y;  // reference pixels, y up
  float scale;
};

inline constexpr Spot kMain{4, 2, 0.62f};
// Bok choy, soy gravy, noodles.
inline constexpr Spot kSides[3] = {{-26, 4, 0.6f}, {8, -18, 0.6f}, {6, 14, 0.66f}};

}  // namespace kalvette::asian_look
