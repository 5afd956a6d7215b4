// The chrome counter in front of the cook: the five plates left of the
// range, and along the front edge the plate stack, the fried tomatoes, the
// toast rack and the bean pot, then the egg carton, the bacon and the
// sausages waiting raw.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_dish_look.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = breakfast_art;

namespace {

constexpr int kPlates = 5;  // the plate counter's top capacity
constexpr float kPlateXs[kPlates] = {290, 385, 480, 575, 670};
constexpr float kPlateY = 478, kBoardX = 480;
constexpr float kFrontY = 648;
constexpr float kStackX = 262;
constexpr float kSideXs[3] = {352, 442, 532};
constexpr float kRawXs[3] = {632, 722, 812};
constexpr int kBoardOrder = 1, kPlateOrder = 6, kDishOrder = 7, kLockOrder = 12, kTrayOrder = 5;

// The dish's layers: the main under its sides, the beans in front on top.
struct Layer {
  int role;
  int order;
};
constexpr Layer kLayers[] = {{0, kDishOrder},     {1, kDishOrder},     {2, kDishOrder},
                             {4, kDishOrder + 1}, {3, kDishOrder + 2}, {5, kDishOrder + 3}};

int IdOf(int role) {
  const PanPlateRoles& r = BreakfastKitchenManager::Roles();
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].ingredientId
                  : r.sides[static_cast<std::size_t>(role - 3)].ingredientId;
}

std::string LayerName(int role) {
  const PanPlateRoles& r = BreakfastKitchenManager::Roles();
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].layer : r.sides[static_cast<std::size_t>(role - 3)].layer;
}

void BuildPlate(BreakfastSceneParts& parts, platform::Node& row, int id) {
  BreakfastKitchenManager& m = parts.manager;
  platform::Node& plate = Child(row, "Plate" + std::to_string(id), At(kPlateXs[id], kPlateY, -1.0f));
  plate.SetLocalScale({m.platesOrignalScale, m.platesOrignalScale, 1});
  auto& spot = Picture(plate, parts.Sprite(art::kPlateSpot), kPlateOrder - 1);
  spot.color = platform::Color{1, 1, 1, 0.55f};  // dimmed until the level's set-up opens it
  Touchable(plate, {Px(86), Px(66)});
  auto& details = plate.AddComponent<PlateDetails>();
  details.ID = id;
  details.isEmpty = true;
  details.isUnlocked = true;  // the plates in play are bounded by the counter's capacity

  platform::Node& dish = Child(plate, "Item", {0, 0, -0.02f});
  Picture(dish, nullptr, kPlateOrder).SetEnabled(false);
  auto& manager = dish.AddComponent<ProductManager>();
  manager.item = platform::Ref(&dish);
  manager.rules = m.street().Plates();
  for (const Layer& layer : kLayers) {
    const breakfast_look::Spot& at = layer.role < 3 ? breakfast_look::kMain : breakfast_look::kSides[layer.role - 3];
    platform::Node& part =
        Child(dish, LayerName(layer.role), {Px(at.x), Px(at.y), -0.001f * static_cast<float>(layer.order)});
    Picture(part, nullptr, layer.order);
    part.AddComponent<IngredientDetails>().ID = IdOf(layer.role);
    part.SetLocalScale(glm::vec3(at.scale));
    part.SetActive(false);
  }
  platform::Node& lock = Child(plate, "Lock", {0, 0, -0.05f});
  DrawLockedPlace(parts, lock, kLockOrder);
  m.slabLock.emplace_back(&lock);
  plate.SetActive(false);
  m.slab.emplace_back(&plate);
}

// One tray per level, named with the level; only the current level's shows.
void TrayLevels(BreakfastSceneParts& parts, platform::Node& parent, NodeList& list, const std::string& name,
                std::string_view stem, float x) {
  for (int level = 0; level < 4; ++level) {
    platform::Node& tray = Child(parent, name + std::to_string(level), At(x, kFrontY, -1.0f));
    Picture(tray, parts.Level(stem, level), kTrayOrder);
    Touchable(tray, {Px(86), Px(80)});
    tray.SetActive(false);
    list.emplace_back(&tray);
  }
}

}  // namespace

void BuildBreakfastCounterTop(BreakfastSceneParts& parts) {
  BreakfastKitchenManager& m = parts.manager;
  const PanPlateRoles& roles = BreakfastKitchenManager::Roles();
  platform::Node& board = Child(parts.kitchen, "Plate Board", At(kBoardX, kPlateY, -0.9f));
  Picture(board, parts.Sprite(art::kPlateBoard), kBoardOrder);
  platform::Node& row = Child(parts.kitchen, "Plates");
  for (int id = 0; id < kPlates; ++id) BuildPlate(parts, row, id);

  platform::Node& front = Child(parts.kitchen, "Front Row");
  TrayLevels(parts, front, m.plateStacks, roles.plateStack, art::kPlateStack, kStackX);
  constexpr std::string_view kTrays[3] = {art::kTomatoesTray, art::kToastTray, art::kBeansTray};
  constexpr std::string_view kPieces[3] = {art::kTomatoesLayer, art::kToastLayer, art::kBeansLayer};
  for (int k = 0; k < 3; ++k) {
    const PanPlateSide& side = roles.sides[static_cast<std::size_t>(k)];
    TrayLevels(parts, front, m.sideTrays[static_cast<std::size_t>(k)], side.tray, kTrays[k], kSideXs[k]);
    // What the finger carries from a tray: a helping of it, named so the bin knows it.
    for (int level = 0; level < 4; ++level) {
      platform::Node& piece =
          Child(front, side.tray + std::to_string(level) + " Helping", At(kSideXs[k], kFrontY - 8, -0.95f));
      // It lies hidden under its tray until a touch copies it.
      Picture(piece, parts.Level(kPieces[k], level), kTrayOrder - 2);
      piece.AddComponent<IngredientDetails>().ID = side.ingredientId;
      piece.SetLocalScale(glm::vec3(0.7f));
      m.sidePieces[static_cast<std::size_t>(k)].emplace_back(&piece);
    }
  }
  constexpr std::string_view kRaw[3] = {art::kEggTray, art::kBaconTray, art::kSausageTray};
  for (int k = 0; k < 3; ++k) {
    TrayLevels(parts, front, m.rawTrays[static_cast<std::size_t>(k)], roles.mains[static_cast<std::size_t>(k)].rawTray,
               kRaw[k], kRawXs[k]);
  }
}

}  // namespace kalvette
