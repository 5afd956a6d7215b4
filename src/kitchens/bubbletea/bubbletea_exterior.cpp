// The tea shop's exterior: a lilac shophouse in the night market with a
// round pearl window over its mint shopfront, its sign and awning, and the
// pavement in front with its lanterns, bench, parasol and bicycle. Its
// pictures come with the street's downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/bubbletea/bubbletea_street.h"

namespace kalvette {

const StreetExterior* BubbleTeaStreet::Exterior() const {
  static const StreetExterior look{
      .art = "bubble_tea",
      .backdrop = "bubbleteaExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extBubbleTea_",
      .picturePrefix = "bubbleteaExt_",
      .spots =
          {
              {"sign", {640, 380}, {0.5f, 0}, true},
              {"awning", {640, 440}, {0.5f, 0}, true},
              {"neonSign", {860, 320}, {0.5f, 0}, true},
              {"lantern", {420, 330}, {0.5f, 0}, true},
              {"umbrella", {1100, 520}},
              {"boomBox", {90, 556}},
              {"plushToy", {210, 552}},
              {"planter", {320, 552}},
              {"bicycle", {450, 552}},
              {"bench", {830, 556}},
              {"flowerBox", {1210, 556}},
          },
  };
  return &look;
}

}  // namespace kalvette
