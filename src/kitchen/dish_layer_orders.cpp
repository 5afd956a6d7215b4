/*
 * Matches the direct children of a held dish copy by name against the caller's table and writes
 * the resulting sorting orders to their sprite renderers.
 */
#include "kitchen/dish_layer_orders.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

void OrderDishLayers(platform::Node& held, std::span<const DishLayerOrder> orders, int first) {
  if (held.name != "Item" && held.name != "Item(Clone)") return;
  int order = first;
  for (const auto& child : held.Children()) {
    if (!child->ActiveSelf()) continue;
    const auto named = std::ranges::find(orders, std::string_view(child->name), &DishLayerOrder::layer);
    // The order carries over: with first 16 and only B listed at 20, shown children A, B, C get
    // 16, 20, 20.
    if (named != orders.end()) order = named->order;
    if (auto* renderer = child->GetComponent<platform::SpriteRenderer>()) renderer->sortingOrder = order;
  }
}

}  // namespace kalvette
