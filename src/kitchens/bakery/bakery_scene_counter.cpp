// The bakery's shop counter, where customers stand and leave their coins,
// and the street's products as the order bubbles copy them.

#include <algorithm>
#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_scene_build.h"

namespace kalvette::bakery_scene {
namespace {

// A cake shows its sponge and layers, baked, as it is served; the rest one picture each.
void DressProduct(Parts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
  if (!BakeryPlateRules::IsCake(id)) {
    const char* const ready[] = {"cocoaCupFull_0", "waffle_0", "donut_0"};
    Picture(icon, parts.Sprite(ready[id - kHotChocolate]), kCake);
    return;
  }
  Picture(icon, nullptr, kCake).SetEnabled(false);
  CakeLayers(parts, icon, id >= kFirstCake + kCakesPerBase);
  for (const auto& layer : icon.Children()) {
    auto* tag = layer->GetComponent<IngredientDetails>();
    layer->SetActive(tag && std::find(recipe.begin(), recipe.end(), tag->ID) != recipe.end());
    if (auto* look = layer->GetComponent<platform::SpriteRenderer>()) look->color = platform::Color::White();
  }
}

}  // namespace

void BuildCounter(Parts& parts) {
  CounterPlan plan;
  plan.placeXs = {300, 548, 796, 1044};
  plan.coinPile = parts.Sprite("coinPile");
  auto products = [&parts] {
    return BuildProductTemplates(parts.kitchen, kFirstCake, BakeryPlateRules::CakeRecipes(),
                                 [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) {
                                   DressProduct(parts, icon, id, recipe);
                                 });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, products, SheetPictures(parts.art));
}

}  // namespace kalvette::bakery_scene
