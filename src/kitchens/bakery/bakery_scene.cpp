// The bakery put together: each group of stations is built by its own file;
// here are the pieces they share and the box behind everything that catches
// a drop on nothing.

#include "kitchens/bakery/bakery_scene.h"

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_mover.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_scene_build.h"
#include "platform/log.h"

namespace kalvette {
namespace bakery_scene {

void CakeLayers(Parts& parts, platform::Node& cake, bool round) {
  // Layer pictures by ingredient id, from the sponge up.
  struct Layer {
    int id;
    const char* square;
    const char* round;
  };
  static constexpr Layer kLayers[] = {
      {kSquareBase, "spongeSquare", nullptr},      {kRoundBase, nullptr, "spongeRound"},
      {kButterCream, "creamSquare", "creamRound"}, {kGlaze, "glazeSquare", "glazeRound"},
      {kRaspberry, "raspberries", "raspberries"},  {kOrange, "orangeSlices", "orangeSlices"},
      {kCherry, "cherries", "cherries"},           {kGems, "sugarGems", "sugarGems"},
  };
  int order = kCake;
  for (const Layer& layer : kLayers) {
    const char* picture = round ? layer.round : layer.square;
    if (!picture) continue;
    platform::Node& part = Child(cake, picture, {0, 0, -0.001f * static_cast<float>(order)});
    auto& look = Picture(part, parts.Sprite(picture), order++);
    // A sponge is pale until it has been baked.
    if (layer.id == kSquareBase || layer.id == kRoundBase) look.color = platform::Color{1, 0.97f, 0.88f, 1};
    part.AddComponent<IngredientDetails>().ID = layer.id;
    part.SetActive(false);
  }
}

namespace {

// The downloaded art, as the city map or the cache handed it in.
std::shared_ptr<platform::SpriteSheet> BakeryArt() { return scene_kit::LoadArt("bakery"); }

}  // namespace
}  // namespace bakery_scene

void BuildBakeryKitchen(platform::Scene& scene, platform::Node& kitchen) {
  using namespace bakery_scene;
  auto* manager = kitchen.GetComponent<BakeryKitchenManager>();
  if (!manager) {
    platform::LogError("The bakery was built on {} without its controller", kitchen.name);
    return;
  }
  Parts parts{scene, kitchen, *manager, BakeryArt()};
  BuildStations(parts);
  BuildPlates(parts);
  BuildTrays(parts);
  BuildOvens(parts);
  BuildCounter(parts);
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace kalvette
