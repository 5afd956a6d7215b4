// The pizzeria's counter, built as every kitchen's is, with one template per
// product for the order bubbles to copy: each pizza shown baked.

#include <string>

#include "kitchen/kitchen_counter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_scene.h"
#include "platform/sprite_renderer.h"

namespace kalvette::pizza_scene {
namespace {

using namespace pizza_ids;

constexpr int kIconOrder = 7;

// A baked pizza of the recipe, as the bubble shows it.
void PizzaIcon(PizzaSceneParts& parts, platform::Node& icon, const std::vector<int>& recipe) {
  platform::Node& item = PizzaHolder(parts, icon, kIconOrder);
  item.SetActive(true);
  for (int id : recipe) item.GetComponent<ProductManager>()->SetPlateItems(id);
  parts.manager.DressPizza(item, PizzaLook::baked);
  icon.SetLocalScale(glm::vec3(0.42f));
}

std::vector<platform::Ref<platform::Node>> BuildDishes(PizzaSceneParts& parts) {
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> dishes;
  const auto& recipes = PizzaPlateRules::ProductIngredients();
  for (int k = 0; k < kProductCount; ++k) {
    const int id = kFirstProduct + k;
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<std::size_t>(k)];
    if (recipe.front() >= 0) {
      PizzaIcon(parts, icon, recipe);
    } else {
      Picture(icon, nullptr, kIconOrder);
    }
    auto& product = icon.AddComponent<ProductDetails>();
    product.ID = id;
    product.ingredientsContains = recipe;
    dishes.emplace_back(&icon);
  }
  registry.SetActive(false);
  return dishes;
}

}  // namespace

void BuildPizzaCounter(PizzaSceneParts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = parts.Sprite("coinPile");
  auto art = parts.art;
  BuildKitchenCounter(
      parts.kitchen, parts.manager, plan, [&parts] { return BuildDishes(parts); },
      [art](std::string_view name) { return art ? art->Find(name) : nullptr; });
}

}  // namespace kalvette::pizza_scene
