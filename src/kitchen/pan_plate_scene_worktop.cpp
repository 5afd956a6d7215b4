// The worktop of a pan-and-plate kitchen: the plates, each with its dish at
// child 0 and the dish's six layers named by the roles, and the trays the
// cook taps, one per level.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_kitchen.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"

namespace kalvette::pan_plate_scene {

using namespace scene_kit;

namespace {

int IdOf(const PanPlateRoles& r, int role) {
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].ingredientId
                  : r.sides[static_cast<std::size_t>(role - 3)].ingredientId;
}

const std::string& LayerName(const PanPlateRoles& r, int role) {
  return role < 3 ? r.mains[static_cast<std::size_t>(role)].layer : r.sides[static_cast<std::size_t>(role - 3)].layer;
}

void BuildPlate(PanPlateKitchen& m, platform::Node& row, const Art& art, const Plates& layout, int id) {
  const RefPoint at = layout.at[static_cast<std::size_t>(id)];
  platform::Node& plate = Child(row, "Plate" + std::to_string(id), At(at.x, at.y, layout.z));
  plate.SetLocalScale({m.platesOrignalScale, m.platesOrignalScale, 1});
  auto& spot = Picture(plate, art.Sprite(layout.spot), layout.plateOrder - 1);
  spot.color = platform::Color{1, 1, 1, 0.55f};  // dimmed until the level's set-up opens it
  Touchable(plate, layout.box);
  auto& details = plate.AddComponent<PlateDetails>();
  details.ID = id;
  details.isEmpty = true;
  details.isUnlocked = true;  // the plates in play are bounded by the counter's capacity

  platform::Node& dish = Child(plate, "Item", {0, 0, -0.02f});
  Picture(dish, nullptr, layout.plateOrder).SetEnabled(false);
  auto& manager = dish.AddComponent<ProductManager>();
  manager.item = platform::Ref(&dish);
  manager.rules = m.street().Plates();
  for (const PlateLayer& layer : layout.layers) {
    platform::Node& part = Child(dish, LayerName(m.roles(), layer.role),
                                 {Px(layer.x), Px(layer.y), -0.001f * static_cast<float>(layer.order)});
    Picture(part, nullptr, layer.order);
    part.AddComponent<IngredientDetails>().ID = IdOf(m.roles(), layer.role);
    part.SetLocalScale(glm::vec3(layer.scale));
    part.SetActive(false);
  }
  platform::Node& lock = Child(plate, "Lock", {0, 0, -0.05f});
  if (layout.drawLock) {
    layout.drawLock(lock);
  } else {
    Picture(lock, art.Sprite(layout.lock), layout.lockOrder);
  }
  m.slabLock.emplace_back(&lock);
  plate.SetActive(false);
  m.slab.emplace_back(&plate);
}

// One tray per level, named with the level; only the current level's shows.
void TrayLevels(platform::Node& parent, const Art& art, NodeList& list, const std::string& name,
                const std::string& stem, RefPoint at, const Trays& layout) {
  for (int level = 0; level < kLevels; ++level) {
    platform::Node& tray = Child(parent, name + std::to_string(level), At(at.x, at.y, -1.0f));
    Picture(tray, art.Level(stem, level), layout.order);
    Touchable(tray, layout.box);
    tray.SetActive(false);
    list.emplace_back(&tray);
  }
}

}  // namespace

void BuildPlates(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Plates& layout) {
  kitchen.platesOrignalScale = layout.scale;
  platform::Node& row = Child(parent, "Plates");
  for (int id = 0; id < static_cast<int>(layout.at.size()); ++id) BuildPlate(kitchen, row, art, layout, id);
}

void BuildTrays(PanPlateKitchen& m, platform::Node& parent, const Art& art, const Trays& layout) {
  const PanPlateRoles& roles = m.roles();
  TrayLevels(parent, art, m.plateStacks, roles.plateStack, layout.stackStem, layout.stack, layout);
  for (int k = 0; k < 3; ++k) {
    const PanPlateSide& side = roles.sides[static_cast<std::size_t>(k)];
    const RefPoint at = layout.sides[static_cast<std::size_t>(k)];
    TrayLevels(parent, art, m.sideTrays[static_cast<std::size_t>(k)], side.tray,
               layout.sideStems[static_cast<std::size_t>(k)], at, layout);
    // What the finger carries from a tray, named so the bin knows it; it
    // lies hidden under its tray until a touch copies it.
    for (int level = 0; level < kLevels; ++level) {
      platform::Node& piece =
          Child(parent, side.tray + std::to_string(level) + " Scoop", At(at.x, at.y - layout.pieceRise, -0.95f));
      Picture(piece, art.Level(layout.pieceStems[static_cast<std::size_t>(k)], level), layout.order - 2);
      piece.AddComponent<IngredientDetails>().ID = side.ingredientId;
      piece.SetLocalScale(glm::vec3(layout.pieceScale));
      m.sidePieces[static_cast<std::size_t>(k)].emplace_back(&piece);
    }
  }
  for (int k = 0; k < 3; ++k) {
    TrayLevels(parent, art, m.rawTrays[static_cast<std::size_t>(k)], roles.mains[static_cast<std::size_t>(k)].rawTray,
               layout.rawStems[static_cast<std::size_t>(k)], layout.raws[static_cast<std::size_t>(k)], layout);
  }
}

}  // namespace kalvette::pan_plate_scene
