// How a held item of the barbecue kitchen looks: it draws above the kitchen,
// with a dish's layers stacked in a fixed order.

#include "kitchen/ingredient_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_rows.h"

namespace kalvette {

using namespace bbq;

namespace {

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

// Above the held plate: bread lowest, then the mains, the sides and the toppings.
int LayerOrder(int id) {
  switch (id) {
    case kBread:
      return 22;
    case kPorkChop:
    case kHushPuppies:
      return 23;
    case kGrilledCorn:
    case kZucchini:
    case kRootBeer:
      return 24;
    case kMashedPotato:
      return 25;
    default:
      return 21;
  }
}

constexpr int kResting = 6;  // a chop lying in its pan

}  // namespace

void BBQKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  for (const auto& child : held.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    SetOrder(*child, tag ? LayerOrder(tag->ID) : look.heldOrder + 1);
  }
}

void BBQKitchenManager::HeldPicture(platform::Node& held) {
  if (held.name != "Main Beverage" || held.GetComponent<ProductManager>()) return;
  const int level = EffectiveLevel(IngredientRow(RowOf(kRootBeer)));
  if (level >= 0 && level < static_cast<int>(rootBeerDeliverySprite.size())) {
    if (auto* r = held.GetComponent<platform::SpriteRenderer>()) r->sprite = rootBeerDeliverySprite[level];
  }
}

void BBQKitchenManager::OwnItemBack(platform::Node& held, bool atOnce) {
  (void)atOnce;
  SetOrder(held, kResting);
}

}  // namespace kalvette
