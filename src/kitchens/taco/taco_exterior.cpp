// The taco stand's exterior at noon: the stall front with its sign, awning,
// string of paper lanterns, speakers and a hanging pinata, and the plaza in
// front with a cactus in a pot, a bench, a guitar on its stand, a sunshade,
// a planter of marigolds and a painted mural wall.

#include "kitchen/street_exterior.h"
#include "kitchens/taco/taco_art_names.h"
#include "kitchens/taco/taco_street.h"

namespace kalvette {

const StreetExterior* TacoStreet::Exterior() const {
  namespace art = taco_art;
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
              {"lantern", {420, 250}, {0.5f, 0}, true},
              {"speakers", {1010, 330}, {0.5f, 0}, true},
              {"pinata", {250, 290}, {0.5f, 0}, true},
              {"mural", {1180, 520}},
              {"cactus", {90, 552}},
              {"guitar", {230, 552}},
              {"umbrella", {360, 556}},
              {"bench", {905, 552}},
              {"planter", {1040, 552}},
          },
  };
  return &look;
}

}  // namespace kalvette
