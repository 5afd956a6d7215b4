// The automatic cooker in place of the range: three induction belts from the
// loader through the heat tunnel. Star steak rides the back belt, the crab
// the middle one, burritos the front one.

#include <string>

#include "kitchen/pan_plate_scene.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_cooker.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"

namespace kalvette {

namespace art = space_art;

void BuildSpaceCooker(SpaceSceneParts& parts, platform::Node& range) {
  pan_plate_scene::Cooker cooker;
  cooker.at = {1068, 495};
  cooker.laneYs = {420, 495, 570};
  cooker.placeXs = {930, 1068, 1206};
  cooker.panScale = 0.6f;
  cooker.panStems = {std::string(art::kStarSteakPan), std::string(art::kSpaceCrabPan),
                     std::string(art::kAstroBurritoPan)};
  cooker.body = art::kAutoCooker;
  cooker.sizzle = SpaceSizzle;
  cooker.steamLook = SpaceSteam;
  cooker.menu = &SpaceCookerMenu();
  pan_plate_scene::BuildCooker(parts.manager, parts.kitchen, range, parts.art, cooker);
}

}  // namespace kalvette
