// How a held item of the barbecue kitchen looks: it draws above the kitchen,
// with a dish's layers stacked in a fixed order.

#include <span>
#include <string>
#include <string_view>

#include "kitchen/product_manager.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_rows.h"

namespace kalvette {

using namespace bbq;

namespace {

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

// A held dish's layers by name, on a side tray and on a main plate. A layer
// not named keeps the order of the one before it, the first 21.
struct LayerOrder {
  std::string_view name;
  int order;
};
constexpr LayerOrder kOnTray[] = {{"MashedPotato", 25}, {"HushPuppies", 23}, {"BakedBeans", 22}, {"Bread", 24}};
constexpr LayerOrder kOnPlate[] = {{"PorkChops", 23}, {"GrilledZucchini", 24}, {"GrilledCorn", 24}, {"Bread", 22}};
constexpr int kFirstLayer = 21;

bool Has(const platform::Node& n, std::string_view part) { return n.name.find(part) != std::string::npos; }

void SetFirstChild(platform::Node& node, int order) {
  if (node.ChildCount() > 0) SetOrder(*node.Child(0), order);
}

void OrderLayers(platform::Node& held, bool onTray) {
  int order = kFirstLayer;
  for (const auto& child : held.Children()) {
    if (!child->ActiveSelf()) continue;
    for (const LayerOrder& row : onTray ? std::span(kOnTray) : std::span(kOnPlate))
      if (child->name == row.name) order = row.order;
    SetOrder(*child, order);
    // The chop's own part (its grill marks) lies just above the plate.
    if (!onTray && child->name == "PorkChops") SetFirstChild(*child, kFirstLayer);
  }
}

constexpr int kResting = 6;  // a chop lying in its pan

}  // namespace

void BBQKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  if (held.name == "Item" || held.name == "Item(Clone)") {
    const platform::Node* source = itemSelected.Get();
    OrderLayers(held, source && source->Parent() && Has(*source->Parent(), "Tray"));
    return;
  }
  if (Has(held, "BakedBeans_")) {
    SetFirstChild(held, kFirstLayer);
    if (held.ChildCount() > 0) SetFirstChild(*held.Child(0), kFirstLayer + 1);
    return;
  }
  if (Has(held, "CornDogPlate") || Has(held, "MacNCheesePlate")) {
    SetFirstChild(held, kFirstLayer);
    return;
  }
  for (const auto& child : held.Children()) SetOrder(*child, look.heldOrder + 1);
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
