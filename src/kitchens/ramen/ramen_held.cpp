// How a held item of the ramen kitchen looks: it draws above the kitchen,
// with a dish's layers stacked by what they are.

#include <string_view>

#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_rows.h"

namespace kalvette {

using namespace ramen;

namespace {

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

struct LayerOrder {
  std::string_view layer;
  int order;
};
// On a tray the onigiri lie lowest and the soy sauce on top; in a bowl the
// broth, then noodles, nori, the egg and the katsu over all.
constexpr LayerOrder kOnTray[] = {{"Onigiri", 23}, {"EggRolls", 24}, {"Katsu", 25}, {"SoySauce", 26}};
constexpr LayerOrder kInBowl[] = {{"BowlImage", 21}, {"Noodles", 24}, {"Nori", 25}, {"BoiledEgg", 26}, {"Katsu", 27}};
constexpr int kFirstLayer = 21;

constexpr int kResting = 6;  // noodles lying in their pan

}  // namespace

void RamenStreetKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  const platform::Node* source = itemSelected.Get();
  if (!source || !held.GetComponent<ProductManager>()) return;
  const bool onTray = source->Parent() && source->Parent()->name.find("Plate") != std::string::npos;
  const std::span<const LayerOrder> table = onTray ? std::span<const LayerOrder>(kOnTray) : kInBowl;
  int order = kFirstLayer;  // a layer of another name draws as the one before it
  for (const auto& child : held.Children()) {
    if (!child->ActiveSelf()) continue;
    for (const LayerOrder& l : table)
      if (child->name == l.layer) order = l.order;
    SetOrder(*child, order);
  }
}

void RamenStreetKitchenManager::HeldPicture(platform::Node& held) {
  if (held.name != "Main Beverage" || held.GetComponent<ProductManager>()) return;
  const int level = EffectiveLevel(IngredientRow(RowOf(kKombuchaTea)));
  if (level >= 0 && level < static_cast<int>(kombuchaTeaDeliverySprite.size())) {
    if (auto* r = held.GetComponent<platform::SpriteRenderer>()) r->sprite = kombuchaTeaDeliverySprite[level];
  }
}

void RamenStreetKitchenManager::OwnItemBack(platform::Node& held, bool atOnce) {
  (void)atOnce;
  SetOrder(held, kResting);
}

}  // namespace kalvette
