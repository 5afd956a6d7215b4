// Putting the held item on a plate, for the shared kitchen.

#include "kitchen/kitchen.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_pouring.h"

namespace kalvette {

namespace {

// The plate's ID is its index in the list; a plate without details gets the list's size and a
// negative ID turns huge in the cast, so both yield null.
platform::Node* PourEffect(const NodeList& effects, platform::Node& plate) {
  auto* details = plate.GetComponent<PlateDetails>();
  const auto at = details ? static_cast<std::size_t>(details->ID) : effects.size();
  return at < effects.size() ? effects[at].Get() : nullptr;
}

}  // namespace

void Kitchen::PutSelectedToTarget(platform::Node& plate) {
  if (PlaceOnPlate({*this, PourEffect(plateParticleObject, plate)}, plate, false) == AfterPlacing::resetSelected)
    resetSelected();
}

// At a glide's end PlaceOnPlate answers nothing or resetSelected1, so this one test misses no
// case.
void Kitchen::PutSelectedToTarget1(platform::Node& plate) {
  if (PlaceOnPlate({*this, PourEffect(plateParticleObject, plate)}, plate, true) == AfterPlacing::resetSelected1)
    resetSelected1();
}

}  // namespace kalvette
