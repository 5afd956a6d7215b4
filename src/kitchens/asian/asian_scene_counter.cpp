// The counter: four places where customers stand and leave their coins, the
// customers walking in from the left and out either way, and the noodle
// house's menu as the order bubbles copy it.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = asian_art;

namespace {

constexpr int kIconOrder = 6;

// A plated dish shows its layers over the plate; the rest one picture each.
void DressDish(AsianSceneParts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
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
  const std::string_view stem = id == AsianProductIds::greenTea   ? art::kTeaDelivery
                                : id == AsianProductIds::dumpling ? art::kDumpling
                                                                  : art::kPuddingDelivery;
  Picture(icon, parts.Level(stem, 0), kIconOrder);
  // The pudding stands on its own shadow.
  if (id == AsianProductIds::pudding) {
    platform::Node& shadow = Child(icon, std::string(art::kPuddingShadow), {0, -0.02f, 0.001f});
    Picture(shadow, parts.Sprite(art::kPuddingShadow), kIconOrder - 1);
  }
}

}  // namespace

void BuildAsianCounter(AsianSceneParts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = parts.Sprite(art::kCoinPile);
  auto menu = [&parts] {
    return BuildProductTemplates(
        parts.kitchen, AsianProductIds::first, parts.manager.street().Plates()->Recipes(),
        [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) { DressDish(parts, icon, id, recipe); });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, menu, SheetPictures(parts.art));
}

}  // namespace kalvette
