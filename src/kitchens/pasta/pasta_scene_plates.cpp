// The plates on their beech board on the right of the kitchen: the red
// pasta row behind (plates 0 to 2), the white pasta row in front (3 to 5).
// Each plate's first child is the dish, whose layers show what lies on it.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene_build.h"

namespace kalvette::pasta_scene {
namespace {

constexpr float kBoardX = 1052, kBoardY = 498;
constexpr float kRowScale = 0.68f;  // the plates rest at 1.25 of their row, so 0.85 on screen
constexpr float kColumnDx = 140, kRowDy = 50;
constexpr int kPlates = 6;
constexpr int kPerRow = 3;

// The dish's layers by ingredient id; each draws above the one it covers.
struct Layer {
  int id;
  const char* name;
  int order;
};
constexpr Layer kLayers[] = {
    {0, "Boiled Pasta", kDishLayer},     {1, "Tomato Sauce", kDishLayer + 1}, {2, "Grated Cheese", kDishLayer + 2},
    {3, "Olives", kDishLayer + 3},       {4, "Tagliatelle", kDishLayer},      {5, "Cream Sauce", kDishLayer + 1},
    {6, "Basil Leaves", kDishLayer + 2},
};

platform::Node& Plate(PastaSceneParts& parts, platform::Node& row, int id) {
  const float x = kColumnDx * static_cast<float>(id % kPerRow - 1);
  const float y = id < kPerRow ? -kRowDy : kRowDy;
  platform::Node& plate = Child(row, "Plate" + std::to_string(id), glm::vec3{Px(x), -Px(y), -0.1f} / kRowScale);
  plate.SetLocalScale({parts.manager.platesOrignalScale, parts.manager.platesOrignalScale, 1});
  auto& look = Picture(plate, parts.Sprite("slab"), kPlate);
  look.color = platform::Color{1, 1, 1, 0.55f};  // dimmed until the level's set-up opens it
  Touchable(plate, {Px(138), Px(98)});
  auto& details = plate.AddComponent<PlateDetails>();
  details.ID = id;
  details.isEmpty = true;
  details.isUnlocked = true;  // the plates in use are bounded by the row's capacity

  // Every plate carries every layer, so a dish shows whichever pasta a row's capacity lets onto it.
  platform::Node& dish = Child(plate, "Item", {0, 0, -0.02f});
  Picture(dish, nullptr, kDishLayer);
  auto& manager = dish.AddComponent<ProductManager>();
  manager.item = platform::Ref(&dish);
  manager.rules = parts.manager.street().Plates();
  for (const Layer& layer : kLayers) {
    platform::Node& part = Child(dish, layer.name, {0, 0, -0.001f * static_cast<float>(layer.order)});
    Picture(part, nullptr, layer.order);
    part.AddComponent<IngredientDetails>().ID = layer.id;
    part.SetActive(false);
  }

  platform::Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
  parts.manager.slabLock.emplace_back(&lock);

  auto& glow = Effect(plate, "Plate Glow", {0, 0, -0.1f}, kEffect);
  Sparkle(glow);
  parts.manager.plateParticleObject.emplace_back(&glow.node());
  auto& ready = Effect(plate, "Dish Ready", {0, Px(20), -0.1f}, kEffect);
  Sparkle(ready);
  ready.looping = false;
  ready.duration = 0.6f;
  ready.rateOverTime = 30;
  parts.manager.dishReadyEffect.emplace_back(&ready.node());
  return plate;
}

}  // namespace

void BuildPastaPlates(PastaSceneParts& parts) {
  platform::Node& board = Child(parts.kitchen, "Plate Board", At(kBoardX, kBoardY, -0.9f));
  Picture(board, parts.Sprite("plateTable"), kFurniture).node().SetLocalScale({0.86f, 1.2f, 1});
  platform::Node& row = Child(parts.kitchen, "Plates", At(kBoardX, kBoardY, -1.0f));
  row.SetLocalScale({kRowScale, kRowScale, 1});
  for (int id = 0; id < kPlates; ++id) parts.manager.slab.emplace_back(&Plate(parts, row, id));
}

}  // namespace kalvette::pasta_scene
