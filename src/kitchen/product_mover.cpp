#include "kitchen/product_mover.h"

#include "kitchen/street.h"
#include "shell/menu_system.h"

namespace kalvette {

Kitchen* ProductMover::Target() const {
  // The mini store over the kitchen takes every touch, even the end of a drag begun before it opened.
  if (MenuSystem* menu = MenuSystem::instance()) {
    platform::Node* store = menu->miniStoreOuterBG.Get();
    if (store && store->ActiveInHierarchy()) return nullptr;
  }
  if (!Street::Current()) return nullptr;
  Kitchen* target = kitchen ? kitchen.Get() : Kitchen::Current();
  if (!target) return nullptr;
  Kitchen* scene = Kitchen::Current();
  platform::Node* result = (scene ? scene : target)->resultScreen.Get();
  if (result && result->ActiveInHierarchy()) return nullptr;
  return target;
}

void ProductMover::OnMouseDown() {
  if (Kitchen* k = Target()) k->OnMouseDownCustom();
}

void ProductMover::OnMouseDrag() {
  if (Kitchen* k = Target()) k->OnMouseDragCustom();
}

void ProductMover::OnMouseUp() {
  // A held button stops with the lift even when a screen now covers the kitchen.
  if (Kitchen* held = kitchen ? kitchen.Get() : Kitchen::Current()) held->press.End();
  Kitchen* k = Target();
  if (!k) return;
  // A quick flick lifts the finger in the frame of its last move: the held item first follows it there,
  // so the drop counts where the finger let go and not where the item was last drawn.
  if (k->Holding() && k->moved) k->OnMouseDragCustom();
  k->OnMouseUpCustom();
}

}  // namespace kalvette
