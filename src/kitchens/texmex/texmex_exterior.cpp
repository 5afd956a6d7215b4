// The Tex-Mex street's exterior: adobe houses under the noon sun, the awning,
// sign, lantern and pinata on their walls, and the plaza's tiles in front.
// Its pictures come with the street's downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/texmex/texmex_scene.h"
#include "kitchens/texmex/texmex_street.h"

namespace kalvette {

const StreetExterior* TexMexStreet::Exterior() const {
  static const StreetExterior look{
      .art = std::string(kTexMexArt),
      .backdrop = "texmexExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "extTexMex_",
      .picturePrefix = "texmexExt_",
      .spots =
          {
              {"sign", {640, 168}, {0.5f, 0}, true},
              {"awning", {200, 330}, {0.5f, 0}, true},
              {"pinata", {980, 330}, {0.5f, 0}, true},
              {"lantern", {1170, 344}, {0.5f, 0}, true},
              {"cactus", {60, 548}},
              {"sombreroStand", {170, 548}},
              {"umbrella", {305, 540}},
              {"bench", {305, 552}},
              {"guitar", {905, 548}},
              {"speakers", {990, 546}},
              {"planter", {1100, 548}},
          },
  };
  return &look;
}

}  // namespace kalvette
