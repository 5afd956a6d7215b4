// The worktop in front of the cook: the five plates on the tiled serving bar,
// the plate stack, the sour cream, salad and rice in their painted clay bowls,
// and the raw mains in their wooden crates.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_dish_look.h"
#include "kitchens/texmex/texmex_scene.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr int kPlates = 5;  // the plate counter's top capacity
// Five plates a little smaller than other streets' so the end places, empty
// or full, stay on the serving bar instead of hanging past its rounded ends,
// and a full dish's sides keep clear of the next plate.
constexpr float kPlateXs[kPlates] = {480, 572, 664, 756, 848};
constexpr float kPlateScale = 1.0f;
constexpr float kPlateY = 482, kBoardX = 664;
constexpr float kFrontY = 648;
constexpr float kStackX = 208;  // clear of the churro basket at its left
constexpr float kTubXs[3] = {302, 404, 506};
constexpr float kTrayXs[3] = {610, 712, 814};
constexpr int kBoardOrder = 1, kPlateOrder = 6, kDishOrder = 7, kLockOrder = 12, kTrayOrder = 5;

// The dish's layers, the mains first, each at its depth on the plate.
constexpr int kRoles = 6;
constexpr int LayerOrder(int role) { return kDishOrder + texmex_look::kDepth[static_cast<std::size_t>(role)]; }

int IdOf(int role) {
  const PanPlateRoles& r = MaxiconKitchenManager::Roles();
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].ingredientId
                  : r.sides[static_cast<std::size_t>(role - 3)].ingredientId;
}

std::string LayerName(int role) {
  const PanPlateRoles& r = MaxiconKitchenManager::Roles();
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].layer : r.sides[static_cast<std::size_t>(role - 3)].layer;
}

void BuildPlate(TexMexSceneParts& parts, platform::Node& row, int id) {
  MaxiconKitchenManager& m = parts.manager;
  platform::Node& plate = Child(row, "Plate" + std::to_string(id), At(kPlateXs[id], kPlateY, -1.0f));
  plate.SetLocalScale({m.platesOrignalScale, m.platesOrignalScale, 1});
  auto& spot = Picture(plate, parts.Sprite("plateSpot"), kPlateOrder - 1);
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
  for (int role = 0; role < kRoles; ++role) {
    const texmex_look::Spot& spot = role < 3 ? texmex_look::kMain : texmex_look::kSides[role - 3];
    const int order = LayerOrder(role);
    platform::Node& part = Child(dish, LayerName(role), {Px(spot.x), Px(spot.y), -0.001f * static_cast<float>(order)});
    Picture(part, nullptr, order);
    part.AddComponent<IngredientDetails>().ID = IdOf(role);
    part.SetLocalScale(glm::vec3(spot.scale));
    part.SetActive(false);
  }
  platform::Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLockOrder);
  m.slabLock.emplace_back(&lock);
  plate.SetActive(false);
  m.slab.emplace_back(&plate);
}

// One tray per level, named with the level; only the current level's shows.
void TrayLevels(TexMexSceneParts& parts, platform::Node& parent, NodeList& list, const std::string& name,
                const std::string& stem, float x, glm::vec2 box) {
  for (int level = 0; level < 4; ++level) {
    platform::Node& tray = Child(parent, name + std::to_string(level), At(x, kFrontY, -1.0f));
    Picture(tray, parts.Level(stem, level), kTrayOrder);
    Touchable(tray, box);
    tray.SetActive(false);
    list.emplace_back(&tray);
  }
}

}  // namespace

void BuildTexMexCounterTop(TexMexSceneParts& parts) {
  MaxiconKitchenManager& m = parts.manager;
  const PanPlateRoles& roles = MaxiconKitchenManager::Roles();
  m.platesOrignalScale = kPlateScale;
  platform::Node& board = Child(parts.kitchen, "Plate Board", At(kBoardX, kPlateY, -0.9f));
  Picture(board, parts.Sprite("plateBoard"), kBoardOrder);
  platform::Node& row = Child(parts.kitchen, "Plates");
  for (int id = 0; id < kPlates; ++id) BuildPlate(parts, row, id);
  // A plate past the bar's capacity stays hidden: its place shows it locked.
  for (const auto& plate : m.slab) LockedStandInFor(board, *plate, parts.Level("plate_", 0), kPlateOrder - 1, 24);

  platform::Node& front = Child(parts.kitchen, "Front Row");
  TrayLevels(parts, front, m.plateStacks, roles.plateStack, "plateStack_", kStackX, {Px(100), Px(84)});
  constexpr const char* kTubs[3] = {"sourCreamTub_", "saladTub_", "riceTub_"};
  constexpr const char* kScoops[3] = {"sourCreamLayer_", "saladLayer_", "riceLayer_"};
  for (int k = 0; k < 3; ++k) {
    const PanPlateSide& side = roles.sides[static_cast<std::size_t>(k)];
    auto& tubs = m.sideTrays[static_cast<std::size_t>(k)];
    TrayLevels(parts, front, tubs, side.tray, kTubs[k], kTubXs[k], {Px(100), Px(84)});
    // What the finger carries from a tub: a scoop of it, named so the bin knows it.
    for (int level = 0; level < 4; ++level) {
      platform::Node& scoop =
          Child(front, side.tray + std::to_string(level) + " Scoop", At(kTubXs[k], kFrontY - 8, -0.95f));
      // It lies hidden under its tub until a touch copies it.
      Picture(scoop, parts.Level(kScoops[k], level), kTrayOrder - 2);
      scoop.AddComponent<IngredientDetails>().ID = side.ingredientId;
      scoop.SetLocalScale(glm::vec3(0.7f));
      m.sidePieces[static_cast<std::size_t>(k)].emplace_back(&scoop);
    }
  }
  constexpr const char* kTrays[3] = {"quesadillaTray_", "chickenSteakTray_", "chimichangaTray_"};
  for (int k = 0; k < 3; ++k) {
    TrayLevels(parts, front, m.rawTrays[static_cast<std::size_t>(k)], roles.mains[static_cast<std::size_t>(k)].rawTray,
               kTrays[k], kTrayXs[k], {Px(100), Px(84)});
  }
}

}  // namespace kalvette
