// The Alpine street's exterior: a timbered chalet under a snowy peak, its
// cuckoo clock, awning, lantern and sign, and the village square in front.

#include "kitchen/street_exterior.h"
#include "kitchens/alpine/alpine_street.h"

namespace kalvette {

const StreetExterior* AlpineStreet::Exterior() const {
  static const StreetExterior look{
      .art = "alpine",
      .backdrop = "alpExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extAlpine_",
      .picturePrefix = "alpExt_",
      .spots =
          {
              {"cuckooClock", {640, 190}, {0.5f, 0.5f}, true},
              {"awning", {300, 330}, {0.5f, 0}, true},
              {"lantern", {1200, 400}, {0.5f, 0}, true},
              {"sign", {980, 420}, {0.5f, 0}, true},
              {"flowerBox", {470, 372}, {0.5f, 0}, true},
              {"woodPile", {150, 540}},
              {"planter", {60, 548}},
              {"bench", {300, 556}},
              {"cowBell", {410, 500}},
              {"sled", {900, 556}},
              {"alpHorn", {1060, 548}},
              {"skis", {1225, 548}},
          },
  };
  return &look;
}

}  // namespace kalvette
