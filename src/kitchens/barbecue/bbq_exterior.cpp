// The barbecue yard's exterior: the barn and the smokehouse at sunset, the
// bunting, porch awning, lantern and sign on them, and the yard in front.

#include "kitchen/street_exterior.h"
#include "kitchens/barbecue/bbq_street.h"

namespace kalvette {

const StreetExterior* BbqStreet::Exterior() const {
  static const StreetExterior look{
      .art = "barbecue",
      .backdrop = "bbqExteriorStreet",
      .truck = "KitchenTruck2",
      .titlePrefix = "ext_",
      .picturePrefix = "bbqExt_",
      .spots =
          {
              {"banner", {690, 200}, {0.5f, 0.5f}, true},
              {"porchAwning", {260, 336}, {0.5f, 0}, true},
              {"lantern", {1215, 400}, {0.5f, 0}, true},
              {"grillSign", {985, 424}, {0.5f, 0}, true},
              {"fence", {1130, 488}},
              {"hayBale", {170, 524}},
              {"flagPole", {70, 546}},
              {"picnicTable", {290, 548}},
              {"barrel", {392, 548}},
              {"jukebox", {905, 548}},
              {"wagonWheel", {975, 526}},
              {"smoker", {1085, 548}},
              {"cowboyHat", {1226, 548}},
              {"logBench", {1140, 568}},
          },
  };
  return &look;
}

}  // namespace kalvette
