// The bakery street's exterior: pastel town houses on a spring morning,
// bunting across, the awning, sign, clock and window box on their fronts,
// and the pavement's seats and stands. Its pictures are part of the street's
// downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/bakery/bakery_street.h"

namespace kalvette {

const StreetExterior* BakeryStreet::Exterior() const {
  static const StreetExterior look{
      .art = "bakery",
      .backdrop = "bakeryExteriorStreet",
      .truck = "KitchenTruck3",
      .titlePrefix = "extBakery_",
      .picturePrefix = "bakeryExt_",
      .spots =
          {
              {"bunting", {640, 110}, {0.5f, 0.5f}, true},
              {"clock", {640, 232}, {0.5f, 0}, true},
              {"flowerBox", {175, 290}, {0.5f, 0}, true},
              {"sign", {300, 330}, {0.5f, 0}, true},
              {"awning", {1060, 336}, {0.5f, 0}, true},
              {"umbrella", {130, 540}},
              {"bench", {130, 552}},
              {"cakeStand", {300, 548}},
              {"bicycle", {940, 548}},
              {"planter", {1150, 548}},
              {"lampPost", {1232, 540}},
          },
  };
  return &look;
}

}  // namespace kalvette
