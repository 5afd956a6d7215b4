// The counter: four places where customers stand and leave their coins, the
// customers walking in from the left and out either way, and the diner's
// menu as the order bubbles copy it.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = breakfast_art;

namespace {

constexpr int kIconOrder = 6;

// A plated dish shows its layers over the plate; the rest one picture each.
void DressDish(BreakfastSceneParts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
  if (!recipe.empty() && recipe.front() >= 0) {
    Picture(icon, parts.Level(art::kPlate, 0), kIconOrder);
    for (std::size_t i = 0; i < recipe.size(); ++i) {
      const int part = recipe[i];
      platform::Node& layer = Child(icon, "Layer" + std::to_string(part), {0, 0, -0.001f * static_cast<float>(i + 1)});
      Picture(layer, nullptr, kIconOrder + 1 + static_cast<int>(i));
      layer.AddComponent<IngredientDetails>().ID = part;
    }
    return;
  }
  const std::string_view stem = id == BreakfastProductIds::orangeJuice ? art::kJuiceDelivery
                                : id == BreakfastProductIds::pancake   ? art::kPancake
                                                                       : art::kDanish;
  Picture(icon, parts.Level(stem, 0), kIconOrder);
}

}  // namespace

void BuildBreakfastCounter(BreakfastSceneParts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = parts.Sprite(art::kCoinPile);
  auto menu = [&parts] {
    return BuildProductTemplates(
        parts.kitchen, BreakfastProductIds::first, parts.manager.street().Plates()->Recipes(),
        [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) { DressDish(parts, icon, id, recipe); });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, menu, SheetPictures(parts.art));
}

}  // namespace kalvette
