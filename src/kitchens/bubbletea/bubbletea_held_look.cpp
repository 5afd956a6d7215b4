// How a held item of the tea shop draws: above every counter piece, padlock
// and lamp; a cup with its layers stacked juice, pearls and cream, garnish
// on top; a jug with its juice behind its glass.

#include <string_view>

#include "kitchen/product_manager.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

namespace {

constexpr int kHeld = 19;
constexpr int kHeldJug = 20;

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

// A cup's layer names and where each draws in the hand; any other child
// draws with the layer before it.
int LayerOrder(std::string_view name, int before) {
  static constexpr std::string_view kFlavours[] = {"Lmch", "Tlv", "Cvl", "Mpf", "Bbr", "Strrs"};
  for (std::string_view flavour : kFlavours)
    if (name == flavour) return 20;
  if (name == "Boba" || name == "Wcr") return 21;
  if (name == "FGs") return 22;
  return before;
}

}  // namespace

void BubbleTeaKitchenManager::HeldSortingOrder(platform::Node& held) {
  if (held.name == "Item" || held.name == "Item(Clone)") {
    SetOrder(held, kHeld);
    int order = kHeld;
    for (const auto& child : held.Children()) {
      if (!child->ActiveSelf()) continue;
      order = LayerOrder(child->name, order);
      SetOrder(*child, order);
    }
    return;
  }
  if (held.name.find("_Juice") != std::string::npos) {
    SetOrder(held, kHeldJug);
    if (held.ChildCount() > 0) SetOrder(*held.Child(0), kHeld);
    return;
  }
  SetOrder(held, kHeld);
}

}  // namespace kalvette
