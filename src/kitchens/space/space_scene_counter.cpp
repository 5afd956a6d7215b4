// The counter: four places where customers stand and leave their coins, the
// customers walking in from the left and out either way, and the street's
// menu as the order bubbles copy it.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/street.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = space_art;

namespace {

using Ids = SpaceProductIds;
constexpr int kIconOrder = 6;

std::string First(std::string_view stem) { return std::string(stem) + "0"; }

// A plated dish shows its layers over the plate; the rest one picture each.
void DressDish(SpaceSceneParts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.front() >= 0) {
    Picture(icon, parts.art.Level(art::kPlate, 0), kIconOrder);
    for (std::size_t i = 0; i < recipe.size(); ++i) {
      const int part = recipe[i];
      platform::Node& layer = Child(icon, "Layer" + std::to_string(part), {0, 0, -0.001f * static_cast<float>(i + 1)});
      Picture(layer, nullptr, kIconOrder + 1 + static_cast<int>(i));
      layer.AddComponent<IngredientDetails>().ID = part;
    }
    return;
  }
  const std::string picture = id == Ids::neutronZing  ? First(art::kZingDelivery)
                              : id == Ids::spaceKabab ? First(art::kKabab)
                                                      : First(art::kChurrosDelivery);
  Picture(icon, parts.art.Sprite(picture), kIconOrder);
  if (id == Ids::neutronZing) {
    Picture(Child(icon, "Shadow", {0.014f, -0.635f, 0}), parts.art.Sprite(art::kGlassShadow), kIconOrder - 1);
  }
}

}  // namespace

void BuildSpaceCounter(SpaceSceneParts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = parts.art.Sprite(art::kCoinPile);
  auto menu = [&parts] {
    return BuildProductTemplates(
        parts.kitchen, Ids::kFirstProduct, parts.manager.street().Plates()->Recipes(),
        [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) { DressDish(parts, icon, id, recipe); });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, menu, SheetPictures(parts.art.sheet));
}

}  // namespace kalvette
