/*
 * Shows a cheese slice for a fixed time with a delayed call, then hides it and runs the hook.
 */
#include "appliances/cheese_melt.h"

#include "platform/sprite_renderer.h"

namespace kalvette {

void CheeseMelt::MeltCheese(std::shared_ptr<platform::Sprite> picture, int itemOrder) {
  // Cancelling first leaves one delayed call at most: a second slice laid at 1 second melts at
  // 2.5, not 1.5.
  StopMeltingCheese();
  platform::Node* slice = cheese.Get();
  if (!slice) return;
  if (auto* r = slice->GetComponent<platform::SpriteRenderer>()) {
    if (picture) r->sprite = std::move(picture);
    r->sortingOrder = itemOrder + 1;
  }
  slice->SetActive(true);
  Invoke(&CheeseMelt::WaitForCheeseMelting, kMeltSeconds);
}

void CheeseMelt::StopMeltingCheese() {
  if (platform::Node* slice = cheese.Get()) slice->SetActive(false);
  CancelInvoke(&CheeseMelt::WaitForCheeseMelting);
}

void CheeseMelt::WaitForCheeseMelting() {
  if (platform::Node* slice = cheese.Get()) slice->SetActive(false);
  if (melted) melted();
}

}  // namespace kalvette
