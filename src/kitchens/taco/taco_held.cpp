// How a held item of the taco kitchen looks: it draws above the kitchen, a
// dish's layers stacked by what they are, and a copy of a tub shows the
// scoop it is, not the tub.

#include <span>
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
// On a taco plate the shell lowest, the rice in it, the dip over the rice and
// the cheese on top; on a chips or empanada plate the food, then its dip. A
// layer not named keeps the order of the one before it, the first 21.
constexpr LayerOrder kOnPlate[] = {{"HardShellTaco", 24}, {"BowlTaco", 24}, {"MexicanRice", 25}, {"RefridBeans", 26},
                                   {"Guacamole", 26},     {"Salsa", 26},    {"Cheese", 27}};
constexpr LayerOrder kOnAppliancePlate[] = {
    {"Chips", 23}, {"Empanada", 23}, {"Guacamole", 24}, {"Salsa", 24}, {"Refried_Beans", 24}};
constexpr int kFirstLayer = 21;
constexpr int kHeldRice = 23;  // a portion of rice draws over every other held thing
constexpr int kResting = 6;    // a shell lying on its cooker

bool FromAppliance(const platform::Node& held) { return held.name == "NachoItem" || held.name == "Empanada_Plate"; }

// A cooked shell, a portion of rice and a chips or empanada plate ride a
// little smaller in the hand than where they wait; toppings, tortillas,
// plated tacos, a burnt shell and the flan keep their size.
constexpr float kInHand = 0.8f;
bool SmallerInHand(const platform::Node& held) {
  return held.name == "HardTacoCooked" || held.name == "BowlTacoCooked" || FromAppliance(held) ||
         held.name.starts_with("MexicanRice");
}

}  // namespace

void TacoKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, held.name.starts_with("MexicanRice") ? kHeldRice : look.heldOrder);
  if (!held.GetComponent<ProductManager>()) return;
  const std::span<const LayerOrder> layers =
      FromAppliance(held) ? std::span<const LayerOrder>(kOnAppliancePlate) : std::span<const LayerOrder>(kOnPlate);
  int order = kFirstLayer;
  for (const auto& child : held.Children()) {
    if (!child->ActiveSelf()) continue;
    for (const LayerOrder& l : layers)
      if (child->name == l.layer) order = l.order;
    SetOrder(*child, order);
  }
}

void TacoKitchenManager::PickUpScale(platform::Node& held) {
  if (SmallerInHand(held)) held.SetLocalScale({kInHand, kInHand, held.LocalScale().z});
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
