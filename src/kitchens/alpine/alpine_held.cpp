// How a held item of the Alpine kitchen looks: it draws above the kitchen,
// with a dish's layers stacked bun first and sauces on top.

#include "kitchen/ingredient_details.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_rows.h"

namespace kalvette {

using namespace alpine;

namespace {

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

int LayerOrder(int id) {
  switch (id) {
    case kPretzelBun:
    case kRosti:
    case kPotatoSkins:
      return 22;
    case kSausage:
      return 23;
    case kSauerkraut:
      return 24;
    default:
      return 25;  // the sauces
  }
}

constexpr int kResting = 6;  // food lying in its pan

}  // namespace

void AlpineKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  for (const auto& child : held.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    SetOrder(*child, tag ? LayerOrder(tag->ID) : look.heldOrder + 1);
  }
}

void AlpineKitchenManager::OwnItemBack(platform::Node& held, bool) {
  SetOrder(held, kResting);
  alpine_lessons::ReturnedUnused();
}

}  // namespace kalvette
