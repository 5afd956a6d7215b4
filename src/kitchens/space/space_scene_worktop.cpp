// The worktop in front of the cook: the five plates on the serving arc, the
// plate stack, the rance sauce, salad and rice in their pods, and the raw
// mains in their cold boxes by the range.

#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_dish_look.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"

namespace kalvette {

namespace art = space_art;
namespace kit = pan_plate_scene;

namespace {

constexpr int kDishOrder = 7;

kit::Plates PlateLayout(const kit::Art& pictures) {
  kit::Plates plates;
  // The arc bows toward the cook: the end plates sit a little higher.
  plates.at = {{345, 458}, {455, 474}, {565, 480}, {675, 474}, {785, 458}};
  plates.scale = 1.0f;  // 110 apart: any larger and neighbours overlap
  plates.box = {0.9f, 0.66f};
  plates.spot = art::kPlateSpot;
  // The sauce lowest, the salad and rice over its edge, the main over them all.
  const auto layer = [](int role, int order) {
    const space_look::Spot& at = role < 3 ? space_look::kMain : space_look::kSides[role - 3];
    return kit::PlateLayer{.role = role, .order = order, .x = at.x, .y = at.y, .scale = at.scale};
  };
  plates.layers = {layer(3, kDishOrder),     layer(4, kDishOrder + 1), layer(5, kDishOrder + 1),
                   layer(0, kDishOrder + 2), layer(1, kDishOrder + 2), layer(2, kDishOrder + 2)};
  plates.drawLock = [&pictures](platform::Node& lock) { SpaceLockedLook(pictures, lock); };
  return plates;
}

kit::Trays TrayLayout() {
  kit::Trays trays;
  constexpr float kFrontY = 652;
  trays.stack = {300, kFrontY};
  trays.sides = {{{385, kFrontY}, {465, kFrontY}, {545, kFrontY}}};
  trays.raws = {{{960, kFrontY}, {1050, kFrontY}, {1140, kFrontY}}};
  trays.stackStem = art::kPlateStack;
  trays.sideStems = {std::string(art::kRanceSauceTub), std::string(art::kSpaceSaladTub),
                     std::string(art::kWhiteRiceTub)};
  trays.pieceStems = {std::string(art::kRanceSauceLayer), std::string(art::kSpaceSaladLayer),
                      std::string(art::kWhiteRiceLayer)};
  trays.rawStems = {std::string(art::kStarSteakTray), std::string(art::kSpaceCrabTray),
                    std::string(art::kAstroBurritoTray)};
  trays.box = {0.8f, 0.84f};
  return trays;
}

}  // namespace

void BuildSpaceWorktop(SpaceSceneParts& parts) {
  platform::Node& board = scene_kit::Child(parts.kitchen, "Plate Board", scene_kit::At(565, 472, -0.9f));
  scene_kit::Picture(board, parts.art.Sprite(art::kPlateBoard), 1);
  kit::BuildPlates(parts.manager, parts.kitchen, parts.art, PlateLayout(parts.art));
  platform::Node& front = scene_kit::Child(parts.kitchen, "Front Row");
  kit::BuildTrays(parts.manager, front, parts.art, TrayLayout());
}

}  // namespace kalvette
