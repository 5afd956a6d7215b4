// The counter: four places where customers stand and leave their coins, the
// customers walking in from the left and out either way, and the street's
// menu as the order bubbles copy it.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_scene.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr int kIconOrder = 6;

// One template per product, in id order; order icons are copies of them.
std::vector<platform::Ref<platform::Node>> BuildMenu(TexMexSceneParts& parts) {
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> menu;
  const auto& recipes = parts.manager.street().Plates()->Recipes();
  for (int k = 0; k < static_cast<int>(recipes.size()); ++k) {
    const int id = Products::Q + k;
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<std::size_t>(k)];
    if (recipe.front() >= 0) {
      Picture(icon, parts.Level("plate_", 0), kIconOrder);
      for (std::size_t i = 0; i < recipe.size(); ++i) {
        const int part = recipe[i];
        platform::Node& layer =
            Child(icon, "Layer" + std::to_string(part), {0, 0, -0.001f * static_cast<float>(i + 1)});
        Picture(layer, nullptr, kIconOrder + 1 + static_cast<int>(i));
        layer.AddComponent<IngredientDetails>().ID = part;
      }
    } else {
      const char* picture = id == Products::strawberrySmoothie ? "smoothieDelivery_0"
                            : id == Products::corn             ? "corn_0"
                                                               : "churros_0";
      Picture(icon, parts.Sprite(picture), kIconOrder);
    }
    auto& product = icon.AddComponent<ProductDetails>();
    product.ID = id;
    product.ingredientsContains = recipe;
    menu.emplace_back(&icon);
  }
  registry.SetActive(false);
  return menu;
}

}  // namespace

void BuildTexMexCounter(TexMexSceneParts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = parts.Sprite("coinPile");
  auto art = parts.art;
  BuildKitchenCounter(
      parts.kitchen, parts.manager, plan, [&parts] { return BuildMenu(parts); },
      [art](std::string_view name) { return art ? art->Find(name) : nullptr; });
}

}  // namespace kalvette
