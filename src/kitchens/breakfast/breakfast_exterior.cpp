// The diner's exterior: a chrome-trimmed diner on a morning street, its
// awning and sign over the door, the newspaper stand, the mailbox and the
// lamp post on the pavement in front. Its pictures come with the street's
// downloaded art.

#include "kitchen/street_exterior.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_street.h"

namespace kalvette {

const StreetExterior* BreakfastStreet::Exterior() const {
  namespace art = breakfast_art;
  static const StreetExterior look{
      .art = std::string(art::kBundle),
      .backdrop = std::string(art::kExteriorStreet),
      .truck = "KitchenTruck2",
      .titlePrefix = std::string(art::kExteriorTitlePrefix),
      .picturePrefix = std::string(art::kExteriorPrefix),
      .spots =
          {
              {"sign", {640, 200}, {0.5f, 0}, true},
              {"awning", {640, 320}, {0.5f, 0}, true},
              {"umbrella", {1060, 520}},
              {"flowerBox", {330, 380}, {0.5f, 0}, true},
              {"coffeeCup", {960, 300}, {0.5f, 0}, true},
              {"newspaperStand", {90, 550}},
              {"mailbox", {200, 550}},
              {"bench", {880, 556}},
              {"bicycle", {430, 552}},
              {"lampPost", {1200, 548}},
              {"planter", {760, 552}},
          },
  };
  return &look;
}

}  // namespace kalvette
