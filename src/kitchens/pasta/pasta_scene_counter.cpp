// The truck's counter: four places where customers stand and leave their coin
// piles, the ten customers walking in from the left and out either way, and
// the street's dishes as the order bubbles copy them.

#include <algorithm>
#include <string>

#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/product_details.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_plate_rules.h"
#include "kitchens/pasta/pasta_scene_build.h"

namespace kalvette::pasta_scene {
namespace {

// Where customers stand: their feet behind the counter, the bubble and bar to their left.
constexpr float kPlaceXs[CustomerSpawnHandler::kMostPlaces] = {290, 555, 820, 1085};
constexpr float kPlaceY = 352;
constexpr float kCoinRise = 8;  // the pile lies on the counter top in front of the customer
constexpr float kCustomerScale = 0.88f;
// Order icons at rest, in the order the kitchen lists them: dish, coffee, garlic bread, side drink and desserts.
// A plate stands inside its bubble's body with a margin, off the tail.
constexpr float kBubbleDish = 0.6f;
constexpr float kBubbleCoffee = 0.6f;
constexpr float kExitLeftX = -160, kExitRightX = 1440;
// The level's coin counter on the HUD, where collected coins fly.
constexpr float kHudCoinX = 413, kHudCoinY = 37;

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
  // The order icons' sizes at rest: a plate fits inside its bubble, clear of the
  // patience bar, and the coffee cup keeps the size it was made at.
  parts.manager.deliveryItemOrignalScale = {kBubbleDish, kBubbleCoffee, 1, 1, 1, 1};
  CounterPlan plan;
  std::copy(std::begin(kPlaceXs), std::end(kPlaceXs), plan.placeXs.begin());
  plan.placeY = kPlaceY;
  plan.depth = kCounterZ;
  plan.coinRise = kCoinRise;
  plan.customerScale = kCustomerScale;
  plan.exitLeftX = kExitLeftX;
  plan.exitRightX = kExitRightX;
  plan.hudCoin = {kHudCoinX, kHudCoinY};
  plan.coinPile = parts.Sprite("coinPile");
  plan.coinOrder = kCoin;
  auto art = parts.art;
  BuildKitchenCounter(
      parts.kitchen, parts.manager, plan, [&parts] { return BuildDishes(parts); },
      [art](std::string_view name) { return art ? art->Find(name) : nullptr; });
}

}  // namespace kalvette::pasta_scene
