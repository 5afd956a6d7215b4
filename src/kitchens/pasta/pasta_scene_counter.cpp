// The truck's counter: four places where customers stand and leave their coin
// piles, the ten customers walking in from the left and out either way, and
// the street's dishes as the order bubbles copy them.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/product_details.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_plate_rules.h"
#include "kitchens/pasta/pasta_scene_build.h"

namespace kalvette::pasta_scene {
namespace {

// The dish a customer's bubble shows: a plate with the layers of its recipe,
// painted to the player's levels when the order is made.
void Dish(PastaSceneParts& parts, platform::Node& icon, const std::vector<int>& recipe) {
  Picture(icon, parts.Sprite("slab"), kPlate);
  icon.SetLocalScale(glm::vec3(0.5f));
  for (int id : recipe) {
    platform::Node& layer = Child(icon, "Layer" + std::to_string(id), {0, 0, -0.001f * static_cast<float>(id + 1)});
    Picture(layer, nullptr, kDishLayer + (id % 4));
    layer.AddComponent<IngredientDetails>().ID = id;
  }
}

// One template per product of the street, in id order; order icons are copies.
std::vector<platform::Ref<platform::Node>> BuildDishes(PastaSceneParts& parts) {
  // Pictures of the products that are not plated; empty where the bubble shows none.
  const char* const ready[PastaPlateRules::kProductCount] = {nullptr,
                                                             nullptr,
                                                             nullptr,
                                                             nullptr,
                                                             "coffeeDeliverySprite_0",
                                                             nullptr,
                                                             nullptr,
                                                             "appetizerUpgrade_0",
                                                             nullptr,
                                                             nullptr,
                                                             "specialItem1UpgradeSprites_0",
                                                             "cheeseCakeDeliverySprite_0"};
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> dishes;
  const auto& recipes = PastaPlateRules::ProductIngredients();
  for (int id = 0; id < PastaPlateRules::kProductCount; ++id) {
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<size_t>(id)];
    if (recipe.front() >= 0) {
      Dish(parts, icon, recipe);
    } else {
      Picture(icon, ready[id] ? parts.Sprite(ready[id]) : nullptr, kPlate);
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

void BuildPastaCounter(PastaSceneParts& parts) {
  BuildCounter(parts.scene, parts.manager, parts.art, CounterLayout{}, [&parts] { return BuildDishes(parts); });
}

}  // namespace kalvette::pasta_scene
