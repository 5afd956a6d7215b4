// The chippy's exterior: a blue-and-white shop on the beach front, the sea
// and the pier behind it, and the sand in front where its items stand.

#include "kitchen/street_exterior.h"
#include "kitchens/fishandchips/fishandchips_street.h"

namespace kalvette {

const StreetExterior* FishAndChipsStreet::Exterior() const {
  static const StreetExterior look{
      .art = "fish_and_chips",
      .backdrop = "fishExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extFish_",
      .picturePrefix = "fishExt_",
      .spots =
          {
              {"signBoard", {640, 200}, {0.5f, 0.5f}, true},
              {"boat", {130, 300}},
              {"jetSki", {300, 345}},
              {"beachHouse", {1150, 430}},
              {"lifeguardTower", {990, 450}},
              {"umbrella", {110, 580}},
              {"menuBoard", {330, 560}},
              {"beachLounge", {200, 680}},
              {"sandCastle", {390, 690}},
              {"cutOutBoard", {960, 640}},
              {"speakers", {1190, 660}},
          },
  };
  return &look;
}

}  // namespace kalvette
