// The chrome counter in front of the cook: the five plates left of the
// range, and along the front edge the plate stack, the fried tomatoes, the
// toast rack and the bean pot, then the egg carton, the bacon and the
// sausages waiting raw.

#include <string>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_dish_look.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = breakfast_art;
namespace kit = pan_plate_scene;

namespace {

constexpr float kPlateY = 478, kBoardX = 480;
constexpr float kFrontY = 648;
constexpr int kBoardOrder = 1, kDishOrder = 7, kLockOrder = 12;

std::string S(std::string_view v) { return std::string(v); }

// The dish's layers: the main under its sides, the beans in front on top.
kit::PlateLayer Layer(int role, int order) {
  const breakfast_look::Spot& at = role < 3 ? breakfast_look::kMain : breakfast_look::kSides[role - 3];
  return {.role = role, .order = order, .x = at.x, .y = at.y, .scale = at.scale};
}

}  // namespace

void BuildBreakfastCounterTop(BreakfastSceneParts& parts) {
  platform::Node& board = Child(parts.kitchen, "Plate Board", At(kBoardX, kPlateY, -0.9f));
  Picture(board, parts.Sprite(art::kPlateBoard), kBoardOrder);

  kit::Plates plates;
  plates.at = {{290, kPlateY}, {385, kPlateY}, {480, kPlateY}, {575, kPlateY}, {670, kPlateY}};
  plates.scale = 1.0f;
  plates.box = {Px(86), Px(66)};
  plates.spot = S(art::kPlateSpot);
  plates.layers = {Layer(0, kDishOrder),     Layer(1, kDishOrder),     Layer(2, kDishOrder),
                   Layer(4, kDishOrder + 1), Layer(3, kDishOrder + 2), Layer(5, kDishOrder + 3)};
  plates.drawLock = [&parts](platform::Node& lock) { DrawLockedPlace(parts, lock, kLockOrder); };
  kit::BuildPlates(parts.manager, parts.kitchen, parts.Art(), plates);

  kit::Trays trays;
  trays.stack = {262, kFrontY};
  trays.sides = {{{352, kFrontY}, {442, kFrontY}, {532, kFrontY}}};
  trays.raws = {{{632, kFrontY}, {722, kFrontY}, {812, kFrontY}}};
  trays.stackStem = S(art::kPlateStack);
  trays.sideStems = {S(art::kTomatoesTray), S(art::kToastTray), S(art::kBeansTray)};
  trays.pieceStems = {S(art::kTomatoesLayer), S(art::kToastLayer), S(art::kBeansLayer)};
  trays.rawStems = {S(art::kEggTray), S(art::kBaconTray), S(art::kSausageTray)};
  trays.box = {Px(86), Px(80)};
  kit::BuildTrays(parts.manager, Child(parts.kitchen, "Front Row"), parts.Art(), trays);
}

}  // namespace kalvette
