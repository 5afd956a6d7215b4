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

// A pizza as the bubble shows it; the sides have their own pictures.
void DressDish(PizzaSceneParts& parts, platform::Node& icon, const std::vector<int>& recipe) {
  if (recipe.front() >= 0) {
    PizzaIcon(parts, icon, recipe);
  } else {
    Picture(icon, nullptr, kIconOrder);
  }
}

}  // namespace

void BuildPizzaCounter(PizzaSceneParts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = parts.Sprite("coinPile");
  auto dishes = [&parts] {
    return BuildProductTemplates(
        parts.kitchen, kFirstProduct, PizzaPlateRules::ProductIngredients(),
        [&parts](platform::Node& icon, int, const std::vector<int>& recipe) { DressDish(parts, icon, recipe); });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, dishes, SheetPictures(parts.art));
}

}  // namespace kalvette::pizza_scene
