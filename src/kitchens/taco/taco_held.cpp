// How a held item of the taco kitchen looks: it draws above the kitchen, a
// dish's layers stacked by what they are, and a copy of a tub shows the
// scoop it is, not the tub.

#include <string_view>

#include "kitchen/product_manager.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_rows.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

namespace {

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

struct LayerOrder {
  std::string_view layer;
  int order;
};
// The shell lowest, the rice in it, the dip over the rice and the cheese on top.
constexpr LayerOrder kOnPlate[] = {{"HardShellTaco", 23}, {"BowlTaco", 23}, {"MexicanRice", 24}, {"RefridBeans", 25},
                                   {"Guacamole", 25},     {"Salsa", 25},    {"Cheese", 26},      {"Chips", 23},
                                   {"Refried_Beans", 25}, {"Empanada", 23}};
constexpr int kFirstLayer = 22;
constexpr int kResting = 6;  // a shell lying on its cooker

}  // namespace

void TacoKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  if (!held.GetComponent<ProductManager>()) return;
  int order = kFirstLayer;
  for (const auto& child : held.Children()) {
    if (!child->ActiveSelf()) continue;
    for (const LayerOrder& l : kOnPlate)
      if (child->name == l.layer) order = l.order;
    SetOrder(*child, order);
  }
}

// A copy of a tray or a tub is the portion taken from it.
void TacoKitchenManager::HeldPicture(platform::Node& held) {
  if (held.GetComponent<ProductManager>()) return;
  for (const HeldLook& look : heldLooks) {
    if (!held.name.starts_with(look.prefix)) continue;
    const int level = EffectiveLevel(IngredientRow(look.ingredient - taco::kPlainTortilla));
    auto* r = held.GetComponent<platform::SpriteRenderer>();
    if (r && level >= 0 && level < static_cast<int>(look.sprites.size()) && look.sprites[level])
      r->sprite = look.sprites[static_cast<std::size_t>(level)];
    return;
  }
}

void TacoKitchenManager::OwnItemBack(platform::Node& held, bool) { SetOrder(held, kResting); }

}  // namespace kalvette
