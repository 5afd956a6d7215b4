// The lacquered counter in front of the cook: the plates left of the range,
// and along the front edge the plate stack, the bok choy tub, the soy gravy
// pot and the noodle basket, then the tofu box, the fish on ice and the
// steak waiting raw.

#include <string>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_dish_look.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = asian_art;
namespace kit = pan_plate_scene;

namespace {

constexpr float kPlateY = 478, kBoardX = 480;
constexpr float kFrontY = 648;
constexpr int kBoardOrder = 1, kDishOrder = 7, kLockOrder = 12;

std::string S(std::string_view v) { return std::string(v); }

// The dish's layers: the noodles at the bottom, the main on them, the bok choy and the gravy on top.
kit::PlateLayer Layer(int role, int order) {
  const asian_look::Spot& at = role < 3 ? asian_look::kMain : asian_look::kSides[role - 3];
  return {.role = role, .order = order, .x = at.x, .y = at.y, .scale = at.scale};
}

}  // namespace

void BuildAsianCounterTop(AsianSceneParts& parts) {
  platform::Node& board = Child(parts.kitchen, "Plate Board", At(kBoardX, kPlateY, -0.9f));
  Picture(board, parts.Sprite(art::kPlateBoard), kBoardOrder);

  kit::Plates plates;
  // The counter seats four plates at most.
  plates.at = {{305, kPlateY}, {415, kPlateY}, {525, kPlateY}, {635, kPlateY}};
  plates.scale = 1.0f;
  plates.box = {Px(86), Px(66)};
  plates.spot = S(art::kPlateSpot);
  plates.layers = {Layer(0, kDishOrder + 1), Layer(1, kDishOrder + 1), Layer(2, kDishOrder + 1),
                   Layer(3, kDishOrder + 2), Layer(4, kDishOrder + 3), Layer(5, kDishOrder)};
  plates.drawLock = [&parts](platform::Node& lock) { DrawLockedPlace(parts, lock, kLockOrder); };
  kit::BuildPlates(parts.manager, parts.kitchen, parts.Art(), plates);

  kit::Trays trays;
  trays.stack = {262, kFrontY};
  trays.sides = {{{352, kFrontY}, {442, kFrontY}, {532, kFrontY}}};
  trays.raws = {{{632, kFrontY}, {722, kFrontY}, {812, kFrontY}}};
  trays.stackStem = S(art::kPlateStack);
  trays.sideStems = {S(art::kBokChoyTub), S(art::kSoyGravyTub), S(art::kNoodlesTub)};
  trays.pieceStems = {S(art::kBokChoyLayer), S(art::kSoyGravyLayer), S(art::kNoodlesLayer)};
  trays.rawStems = {S(art::kTofuTray), S(art::kFishTray), S(art::kSteakTray)};
  trays.box = {Px(86), Px(80)};
  kit::BuildTrays(parts.manager, Child(parts.kitchen, "Front Row"), parts.Art(), trays);
}

}  // namespace kalvette
