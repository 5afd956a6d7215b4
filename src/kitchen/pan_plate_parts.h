#pragma once
// Small pieces the pan-and-plate controller's files share: its pans by main,
// its picture lists read by index, a plate's dish.

#include <cstddef>
#include <memory>

#include "kitchen/kitchen_records.h"
#include "kitchen/product_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace kalvette::pan_plate {

// Each main cooks on its own run of four pans.
inline constexpr int kPansPerMain = 4;

// The picture at `index`, none past the list.
inline std::shared_ptr<platform::Sprite> At(const SpriteList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

inline void SetSprite(platform::Node* node, std::shared_ptr<platform::Sprite> sprite) {
  if (auto* r = node ? node->GetComponent<platform::SpriteRenderer>() : nullptr) r->sprite = std::move(sprite);
}

inline ProductManager* DishOf(const platform::Node* plate) {
  return plate && plate->ChildCount() > 0 ? plate->Child(0)->GetComponent<ProductManager>() : nullptr;
}

}  // namespace kalvette::pan_plate
