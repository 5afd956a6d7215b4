// The deli's corner outside: the shop front with its sign, striped awning,
// clock and lamp post, a beat box on the step, and on the sidewalk a bench,
// a café umbrella, a flower box, a planter, a bicycle at the rack and the
// newspaper stand. Its pictures come with the street's art.

#include "kitchen/street_exterior.h"
#include "kitchens/sandwich/sandwich_street.h"

namespace kalvette {

const StreetExterior* SandwichStreet::Exterior() const {
  static const StreetExterior look{
      .art = "sandwich",
      .backdrop = "sandwichExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extSandwich_",
      .picturePrefix = "sandwichExt_",
      .spots =
          {
              {"sign", {640, 150}, {0.5f, 0}, true},
              {"awning", {640, 290}, {0.5f, 0}, true},
              {"clock", {1010, 250}, {0.5f, 0}, true},
              {"lampPost", {180, 560}},
              {"beatBox", {420, 556}},
              {"bench", {870, 556}},
              {"umbrella", {1040, 556}},
              {"flowerBox", {300, 340}, {0.5f, 0}, true},
              {"planter", {1190, 556}},
              {"bicycle", {85, 560}},
              {"newspaperStand", {560, 560}},
          },
  };
  return &look;
}

}  // namespace kalvette
