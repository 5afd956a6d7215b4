// The pasta street's exterior: the hill town's pavement with the truck in the
// middle, the lights, awning and window box above it.

#include "kitchen/street_exterior.h"
#include "kitchens/pasta/pasta_street.h"

namespace kalvette {

const StreetExterior* PastaStreet::Exterior() const {
  static const StreetExterior look{
      .art = "exterior",
      .backdrop = "exteriorStreet",
      .truck = "KitchenTruck0",
      .spots =
          {
              {"stringLights", {640, 150}, {0.5f, 0.5f}, true},
              {"awning", {1166, 336}, {0.5f, 0}, true},
              {"flowerBox", {156, 296}, {0.5f, 0}, true},
              {"umbrella", {100, 540}},
              {"bistroTable", {100, 546}},
              {"chalkBoard", {262, 546}},
              {"planter", {352, 546}},
              {"menuStand", {905, 536}},
              {"speakers", {985, 540}},
              {"lampPost", {1244, 536}},
              {"bench", {1122, 548}},
          },
  };
  return &look;
}

}  // namespace kalvette
