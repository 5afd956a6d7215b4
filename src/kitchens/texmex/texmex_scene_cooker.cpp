// The automatic cooker in place of the griddle: quesadillas ride the back
// belt, chicken steak the middle one, chimichangas the front one.

#include "kitchen/pan_plate_scene.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_cooker.h"
#include "kitchens/texmex/texmex_scene.h"

namespace kalvette {

void BuildTexMexCooker(TexMexSceneParts& parts, platform::Node& griddle) {
  pan_plate_scene::Cooker cooker;
  cooker.at = {215, 500};
  cooker.laneYs = {428, 500, 572};
  cooker.placeXs = {72, 215, 358};
  cooker.body = "autoCookerTexMex";
  cooker.sizzle = pan_plate_scene::PanSizzle;
  cooker.steamLook = pan_plate_scene::PanSteam;
  cooker.menu = &TexMexCookerMenu();
  pan_plate_scene::BuildCooker(parts.manager, parts.kitchen, griddle, {parts.art}, cooker);
}

}  // namespace kalvette
