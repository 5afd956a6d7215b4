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
#include "kitchens/texmex/texmex_dish_look.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "kitchens/texmex/texmex_scene.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr int kIconOrder = 6;

// A plated dish shows its layers over the plate; the rest one picture each.
void DressDish(TexMexSceneParts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.front() >= 0) {
    Picture(icon, parts.Level("plate_", 0), kIconOrder);
    // Each part at its depth on the plate, as the plates lay a dish out.
    for (const int part : recipe) {
      const int role = MaxiconKitchenManager::Roles().RoleOf(part);
      const int depth = role < 0 ? 0 : texmex_look::kDepth[static_cast<std::size_t>(role)];
      platform::Node& layer =
          Child(icon, "Layer" + std::to_string(part), {0, 0, -0.001f * static_cast<float>(depth + 1)});
      Picture(layer, nullptr, kIconOrder + 1 + depth);
      layer.AddComponent<IngredientDetails>().ID = part;
    }
    return;
  }
  const char* picture = id == TexMexProductIds::strawberrySmoothie ? "smoothieDelivery_0"
                        : id == TexMexProductIds::corn             ? "corn_0"
                                                                   : "churros_0";
  Picture(icon, parts.Sprite(picture), kIconOrder);
}

}  // namespace

void BuildTexMexCounter(TexMexSceneParts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = parts.Sprite("coinPile");
  auto menu = [&parts] {
    return BuildProductTemplates(
        parts.kitchen, TexMexProductIds::Q, parts.manager.street().Plates()->Recipes(),
        [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) { DressDish(parts, icon, id, recipe); });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, menu, SheetPictures(parts.art));
}

}  // namespace kalvette
