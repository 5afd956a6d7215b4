/*
 * Walks a shared snapshot of the subscriber list, while every change swaps in a new list.
 */
#include "shell/menu_system_update.h"

namespace kalvette {

void UpdateHandler::Raise() {
  std::shared_ptr<const List> snapshot = list_;
  if (!snapshot) return;
  bool dead = false;
  for (const Entry& e : *snapshot) {
    // Looked up just before each call, so an owner destroyed by an earlier subscriber in this
    // raise is skipped.
    if (!platform::registry::Find(e.owner)) {
      dead = true;
      continue;
    }
    e.call();
  }
  if (dead) DropDead();
}

// With no match the edited copy is discarded and list_ stays as it was.
void UpdateHandler::RemoveFirst(platform::Handle owner, const platform::MethodKey& key) {
  if (!list_) return;
  auto next = std::make_shared<List>(*list_);
  for (auto it = next->begin(); it != next->end(); ++it) {
    if (it->owner == owner && it->key == key) {
      next->erase(it);
      list_ = std::move(next);
      return;
    }
  }
}

void UpdateHandler::DropDead() {
  auto next = std::make_shared<List>();
  for (const Entry& e : *list_) {
    if (platform::registry::Find(e.owner)) next->push_back(e);
  }
  list_ = std::move(next);
}

}  // namespace kalvette
