#pragma once

namespace kalvette {

// Where a part of a dish sits on its plate, in reference pixels of the
// plate's own picture; the plates and the order bubbles both lay dishes out so.
struct DishSpot {
  float x, y;  // y up
  float scale;
};

}  // namespace kalvette
