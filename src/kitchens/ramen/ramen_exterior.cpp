// The ramen lane's exterior at night: the shop front with its sign, awning,
// noren, red lantern and wind chime, and the lane in front with a small
// torii gate, a bonsai, an umbrella stand, a bench, a planter and a lucky
// cat. Its pictures come with the street's downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/ramen/ramen_art_names.h"
#include "kitchens/ramen/ramen_street.h"

namespace kalvette {

const StreetExterior* RamenStreet::Exterior() const {
  namespace art = ramen_art;
  static const StreetExterior look{
      .art = std::string(art::kBundle),
      .backdrop = std::string(art::kExteriorBackdrop),
      .truck = "KitchenTruck2",
      .titlePrefix = std::string(art::kExteriorTitlePrefix),
      .picturePrefix = std::string(art::kExteriorPrefix),
      .spots =
          {
              {"sign", {640, 160}, {0.5f, 0}, true},
              {"awning", {640, 300}, {0.5f, 0}, true},
              {"noren", {420, 340}, {0.5f, 0}, true},
              {"lantern", {1000, 290}, {0.5f, 0}, true},
              {"windChime", {250, 280}, {0.5f, 0}, true},
              {"toriiGate", {90, 548}},
              {"bonsai", {230, 552}},
              {"umbrella", {340, 556}},
              {"bench", {905, 552}},
              {"planter", {1030, 550}},
              {"catStatue", {1210, 552}},
          },
  };
  return &look;
}

}  // namespace kalvette
