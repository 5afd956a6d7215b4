// The bakery's shop counter, where customers stand and leave their coins,
// and the street's products as the order bubbles copy them.

#include <algorithm>
#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/product_details.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_scene_build.h"

namespace kalvette::bakery_scene {
namespace {

// One template per product, in id order; order icons are copies. A cake
// shows its sponge and layers; the rest one picture each.
std::vector<platform::Ref<platform::Node>> Products(Parts& parts) {
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> templates;
  const auto& recipes = BakeryPlateRules::CakeRecipes();
  const char* const ready[] = {"cocoaCupFull_0", "waffle_0", "donut_0"};
  for (int k = 0; k < BakeryPlateRules::kProductCount; ++k) {
    const int id = kFirstCake + k;
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<std::size_t>(k)];
    if (BakeryPlateRules::IsCake(id)) {
      Picture(icon, nullptr, kCake).SetEnabled(false);
      CakeLayers(parts, icon, id >= kFirstCake + kCakesPerBase);
      for (const auto& layer : icon.Children()) {
        auto* tag = layer->GetComponent<IngredientDetails>();
        layer->SetActive(tag && std::find(recipe.begin(), recipe.end(), tag->ID) != recipe.end());
        // The bubble shows the cake as it is served: baked.
        if (auto* look = layer->GetComponent<platform::SpriteRenderer>()) look->color = platform::Color::White();
      }
    } else {
      Picture(icon, parts.Sprite(ready[id - kHotChocolate]), kCake);
    }
    auto& product = icon.AddComponent<ProductDetails>();
    product.ID = id;
    product.ingredientsContains = recipe;
    templates.emplace_back(&icon);
  }
  registry.SetActive(false);
  return templates;
}

}  // namespace

void BuildCounter(Parts& parts) {
  CounterPlan plan;
  plan.placeXs = {300, 548, 796, 1044};
  plan.coinPile = parts.Sprite("coinPile");
  auto art = parts.art;
  BuildKitchenCounter(
      parts.kitchen, parts.manager, plan, [&parts] { return Products(parts); },
      [art](std::string_view name) { return art ? art->Find(name) : nullptr; });
}

}  // namespace kalvette::bakery_scene
