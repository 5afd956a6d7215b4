// The space street's exterior: the ring station's promenade under the
// porthole of stars, the diner's sign and awning, the satellite dish and
// beacon on its roof, and the promenade's rockets, robot and planters in
// front. Its pictures come with the street's downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_street.h"

namespace kalvette {

const StreetExterior* SpaceStreet::Exterior() const {
  namespace art = space_art;
  static const StreetExterior look{
      .art = std::string(art::kBundle),
      .backdrop = std::string(art::kExteriorBackdrop),
      .truck = "KitchenTruck2",
      .titlePrefix = std::string(art::kExteriorTitlePrefix),
      .picturePrefix = std::string(art::kExteriorPrefix),
      .spots =
          {
              {"sign", {640, 160}, {0.5f, 0}, true},
              {"dish", {230, 300}, {0.5f, 0}, true},
              {"porthole", {960, 320}, {0.5f, 0}, true},
              {"beacon", {1160, 300}, {0.5f, 0}, true},
              {"rocket", {70, 548}},
              {"robot", {185, 552}},
              {"moonRock", {310, 556}},
              {"telescope", {905, 548}},
              {"bench", {1010, 552}},
              {"lamps", {1120, 546}},
              {"planter", {1220, 550}},
          },
  };
  return &look;
}

}  // namespace kalvette
