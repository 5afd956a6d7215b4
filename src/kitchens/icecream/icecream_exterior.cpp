// The ice cream parlour's exterior: a pastel shopfront with a rounded gable
// on the fairground's avenue, its scalloped awning and sign, and the square
// in front with its giant cone, fountain, carousel and balloons. Its pictures
// come with the street's downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/icecream/icecream_street.h"

namespace kalvette {

const StreetExterior* IcecreamStreet::Exterior() const {
  static const StreetExterior look{
      .art = "ice_cream",
      .backdrop = "icecreamExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extIcecream_",
      .picturePrefix = "icecreamExt_",
      .spots =
          {
              {"sign", {640, 226}, {0.5f, 0}, true},
              {"awning", {640, 326}, {0.5f, 0}, true},
              {"flowerBox", {430, 392}, {0.5f, 0}, true},
              {"balloons", {860, 360}, {0.5f, 0}, true},
              {"umbrella", {1040, 520}},
              {"iceCreamCone", {70, 548}},
              {"fountain", {182, 552}},
              {"bicycle", {300, 552}},
              {"planter", {402, 556}},
              {"carousel", {930, 552}},
              {"bench", {1100, 560}},
              {"lampPost", {1226, 548}},
          },
  };
  return &look;
}

}  // namespace kalvette
