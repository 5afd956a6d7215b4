// The waffle parlour's exterior: a stepped gable on an old-town row of narrow
// houses, its striped awning and sign over the shopfront, and the pavement in
// front with its hoop, bench, parasol and bicycle. Its pictures come with the
// street's downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/waffle/waffle_street.h"

namespace kalvette {

const StreetExterior* WaffleStreet::Exterior() const {
  static const StreetExterior look{
      .art = "waffle",
      .backdrop = "waffleExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extWaffle_",
      .picturePrefix = "waffleExt_",
      .spots =
          {
              {"sign", {640, 230}, {0.5f, 0}, true},
              {"awning", {640, 330}, {0.5f, 0}, true},
              {"flowerPot", {400, 400}, {0.5f, 0}, true},
              {"umbrella", {1080, 520}},
              {"basketballHoop", {90, 548}},
              {"newspaperRack", {210, 552}},
              {"pogoStick", {320, 552}},
              {"bicycle", {450, 552}},
              {"beatBox", {780, 556}},
              {"bench", {900, 556}},
              {"lampPost", {1210, 548}},
          },
  };
  return &look;
}

}  // namespace kalvette
