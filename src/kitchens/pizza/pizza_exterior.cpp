// The pizza street's exterior: the brick block at dusk, lights strung across,
// the signs and window box on the walls, tables and a fountain on the cobbles.

#include "kitchen/street_exterior.h"
#include "kitchens/pizza/pizza_street.h"

namespace kalvette {

const StreetExterior* PizzaStreet::Exterior() const {
  static const StreetExterior look{
      .art = "pizza",
      .backdrop = "pizzaExteriorStreet",
      .truck = "KitchenTruck1",
      .titlePrefix = "extPizza_",
      .picturePrefix = "pizzaExt_",
      .spots =
          {
              {"stringLights", {640, 128}, {0.5f, 0.5f}, true},
              {"neonSign", {1150, 236}, {0.5f, 0}, true},
              {"pizzaSign", {330, 380}, {0.5f, 0}, true},
              {"awning", {1135, 372}, {0.5f, 0}, true},
              {"flowerBox", {57, 352}, {0.5f, 0}, true},
              {"lampPost", {1225, 540}},
              {"umbrella", {250, 544}},
              {"bistroTable", {250, 548}},
              {"fountain", {90, 548}},
              {"chalkBoard", {385, 548}},
              {"planter", {880, 548}},
              {"menuBoard", {945, 546}},
              {"speakers", {1045, 546}},
              {"bench", {1160, 548}},
          },
      .watchedWhileLocked = true,
  };
  return &look;
}

}  // namespace kalvette
