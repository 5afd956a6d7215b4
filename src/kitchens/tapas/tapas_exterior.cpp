// The tapas bar's exterior: a whitewashed corner house on a plaza at dusk,
// with its tiles, striped awning, lantern and sign, and the plaza in front.

#include "kitchen/street_exterior.h"
#include "kitchens/tapas/tapas_street.h"

namespace kalvette {

const StreetExterior* TapasStreet::Exterior() const {
  static const StreetExterior look{
      .art = "tapas",
      .backdrop = "tapasExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extTapas_",
      .picturePrefix = "tapasExt_",
      .spots =
          {
              {"awning", {640, 300}, {0.5f, 0.5f}, true},
              {"sign", {640, 190}, {0.5f, 0.5f}, true},
              {"lantern", {1010, 330}, {0.5f, 0}, true},
              {"guitar", {930, 560}},
              {"boomBox", {1190, 560}},
              {"bench", {250, 560}},
              {"umbrella", {110, 540}},
              {"flowerBox", {430, 470}},
              {"fan", {1100, 430}},
              {"planter", {370, 560}},
              {"vespa", {1050, 565}},
          },
  };
  return &look;
}

}  // namespace kalvette
