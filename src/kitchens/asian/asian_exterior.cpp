// The noodle house's exterior: a red-lacquered front under a tiled roof, its
// lanterns and sign over the door, a bamboo fence, the koi pond and the
// pagoda at the corner. Its pictures come with the street's downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_street.h"

namespace kalvette {

const StreetExterior* AsianStreet::Exterior() const {
  namespace art = asian_art;
  static const StreetExterior look{
      .art = std::string(art::kBundle),
      .backdrop = std::string(art::kExteriorStreet),
      .truck = "KitchenTruck2",
      .titlePrefix = std::string(art::kExteriorTitlePrefix),
      .picturePrefix = std::string(art::kExteriorPrefix),
      .spots =
          {
              // A bench in the shade of the paper umbrella, right of the truck.
              {"sign", {640, 196}, {0.5f, 0}, true},
              {"awning", {640, 316}, {0.5f, 0}, true},
              {"lantern", {470, 290}, {0.5f, 0}, true},
              {"windChime", {815, 300}, {0.5f, 0}, true},
              {"pagoda", {1120, 470}},
              {"bambooFence", {90, 540}},
              {"bonsai", {330, 548}},
              {"planter", {905, 552}},
              {"bench", {1010, 556}},
              {"umbrella", {1010, 520}},
              {"koiPond", {210, 600}},
              {"gong", {1210, 548}},
              {"fan", {380, 380}, {0.5f, 0}, true},
              {"teaSet", {900, 380}, {0.5f, 0}, true},
          },
  };
  return &look;
}

}  // namespace kalvette
