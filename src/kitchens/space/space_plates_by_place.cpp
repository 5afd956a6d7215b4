// A plate laid on the serving arc takes the picture of its place: the arc's
// right, middle and left plates are drawn apart, and the pattern repeats
// along it. A place past the pictures keeps the plate stack's look.

#include "kitchen/plate_details.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

void SpaceStreetKitchenManager::OnPlateChanged(int plate) {
  PanPlateKitchen::OnPlateChanged(plate);
  if (plate < 0 || plate >= static_cast<int>(slab.size()) || platesByPlace.empty()) return;
  platform::Node* node = slab[static_cast<std::size_t>(plate)].Get();
  auto* details = node ? node->GetComponent<PlateDetails>() : nullptr;
  if (!details || details->isEmpty || node->ChildCount() == 0) return;
  auto* picture = node->Child(0)->GetComponent<platform::SpriteRenderer>();
  const SpriteList& looks = platesByPlace[static_cast<std::size_t>(plate) % platesByPlace.size()];
  const int level = EffectiveLevel(ApplianceRow(roles().plateLookRow));
  if (!picture || level < 0 || level >= static_cast<int>(looks.size()) || !looks[static_cast<std::size_t>(level)]) return;
  picture->sprite = looks[static_cast<std::size_t>(level)];
}

}  // namespace kalvette
