// The worktop in front of the cook: the five plates on the serving arc, the
// plate stack, the rance sauce, salad and rice in their pods, and the raw
// mains in their cold boxes by the range.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_dish_look.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = space_art;

namespace {

constexpr int kPlates = 5;  // the plate counter's top capacity
// The arc bows toward the cook: the end plates sit a little higher.
constexpr float kPlateXs[kPlates] = {345, 455, 565, 675, 785};
constexpr float kPlateYs[kPlates] = {458, 474, 480, 474, 458};
constexpr float kPlateScale = 1.1f;
constexpr float kBoardX = 565, kBoardY = 472;
constexpr float kFrontY = 652;
constexpr float kStackX = 300;
constexpr float kPodXs[3] = {385, 465, 545};
constexpr float kTrayXs[3] = {960, 1050, 1140};
constexpr int kBoardOrder = 1, kPlateOrder = 6, kDishOrder = 7, kTrayOrder = 5;

// The dish's layers: the main, the sauce under its edge, salad and rice behind.
struct Layer {
  int role;
  int order;
};
constexpr Layer kLayers[] = {{4, kDishOrder},     {5, kDishOrder},     {0, kDishOrder + 1},
                             {1, kDishOrder + 1}, {2, kDishOrder + 1}, {3, kDishOrder + 2}};

int IdOf(int role) {
  const PanPlateRoles& r = SpaceStreetKitchenManager::Roles();
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].ingredientId
                  : r.sides[static_cast<std::size_t>(role - 3)].ingredientId;
}

std::string LayerName(int role) {
  const PanPlateRoles& r = SpaceStreetKitchenManager::Roles();
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].layer : r.sides[static_cast<std::size_t>(role - 3)].layer;
}

void BuildPlate(SpaceSceneParts& parts, platform::Node& row, int id) {
  SpaceStreetKitchenManager& m = parts.manager;
  platform::Node& plate = Child(row, "Plate" + std::to_string(id), At(kPlateXs[id], kPlateYs[id], -1.0f));
  plate.SetLocalScale({m.platesOrignalScale, m.platesOrignalScale, 1});
  auto& spot = Picture(plate, parts.Sprite(art::kPlateSpot), kPlateOrder - 1);
  spot.color = platform::Color{1, 1, 1, 0.55f};  // dimmed until the level's set-up opens it
  Touchable(plate, {Px(90), Px(66)});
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
    const space_look::Spot& at = layer.role < 3 ? space_look::kMain : space_look::kSides[layer.role - 3];
    platform::Node& part =
        Child(dish, LayerName(layer.role), {Px(at.x), Px(at.y), -0.001f * static_cast<float>(layer.order)});
    Picture(part, nullptr, layer.order);
    part.AddComponent<IngredientDetails>().ID = IdOf(layer.role);
    part.SetLocalScale(glm::vec3(at.scale));
    part.SetActive(false);
  }
  m.slabLock.emplace_back(&SpaceLockedLook(parts, plate, "Lock"));
  plate.SetActive(false);
  m.slab.emplace_back(&plate);
}

// One tray per level, named with the level; only the current level's shows.
void TrayLevels(SpaceSceneParts& parts, platform::Node& parent, NodeList& list, const std::string& name,
                std::string_view stem, float x, glm::vec2 box) {
  for (int level = 0; level < 4; ++level) {
    platform::Node& tray = Child(parent, name + std::to_string(level), At(x, kFrontY, -1.0f));
    Picture(tray, parts.Level(stem, level), kTrayOrder);
    Touchable(tray, box);
    tray.SetActive(false);
    list.emplace_back(&tray);
  }
}

}  // namespace

void BuildSpaceWorktop(SpaceSceneParts& parts) {
  SpaceStreetKitchenManager& m = parts.manager;
  const PanPlateRoles& roles = SpaceStreetKitchenManager::Roles();
  m.platesOrignalScale = kPlateScale;
  platform::Node& board = Child(parts.kitchen, "Plate Board", At(kBoardX, kBoardY, -0.9f));
  Picture(board, parts.Sprite(art::kPlateBoard), kBoardOrder);
  platform::Node& row = Child(parts.kitchen, "Plates");
  for (int id = 0; id < kPlates; ++id) BuildPlate(parts, row, id);
  // A laid plate takes the picture of its place: the arc's right, middle and left plates, then again.
  constexpr std::string_view kByPlace[3] = {art::kPlateRight, art::kPlateMiddle, art::kPlateLeft};
  for (int place = 0; place < 3; ++place) {
    for (int level = 0; level < 4; ++level)
      m.platesByPlace[static_cast<std::size_t>(place)].push_back(parts.Level(kByPlace[place], level));
  }

  platform::Node& front = Child(parts.kitchen, "Front Row");
  TrayLevels(parts, front, m.plateStacks, roles.plateStack, art::kPlateStack, kStackX, {Px(84), Px(84)});
  constexpr std::string_view kPods[3] = {art::kRanceSauceTub, art::kSpaceSaladTub, art::kWhiteRiceTub};
  constexpr std::string_view kScoops[3] = {art::kRanceSauceLayer, art::kSpaceSaladLayer, art::kWhiteRiceLayer};
  for (int k = 0; k < 3; ++k) {
    const PanPlateSide& side = roles.sides[static_cast<std::size_t>(k)];
    TrayLevels(parts, front, m.sideTrays[static_cast<std::size_t>(k)], side.tray, kPods[k], kPodXs[k],
               {Px(78), Px(84)});
    // What the finger carries from a pod: a helping of it, named so the bin knows it.
    for (int level = 0; level < 4; ++level) {
      platform::Node& scoop =
          Child(front, side.tray + std::to_string(level) + " Scoop", At(kPodXs[k], kFrontY - 8, -0.95f));
      // It lies hidden under its pod until a touch copies it.
      Picture(scoop, parts.Level(kScoops[k], level), kTrayOrder - 2);
      scoop.AddComponent<IngredientDetails>().ID = side.ingredientId;
      scoop.SetLocalScale(glm::vec3(0.7f));
      m.sidePieces[static_cast<std::size_t>(k)].emplace_back(&scoop);
    }
  }
  constexpr std::string_view kTrays[3] = {art::kStarSteakTray, art::kSpaceCrabTray, art::kAstroBurritoTray};
  for (int k = 0; k < 3; ++k) {
    TrayLevels(parts, front, m.rawTrays[static_cast<std::size_t>(k)], roles.mains[static_cast<std::size_t>(k)].rawTray,
               kTrays[k], kTrayXs[k], {Px(84), Px(84)});
  }
}

}  // namespace kalvette
