// The automatic cooker on the range's place: eggs ride the back belt, bacon
// the middle one, sausages the front one.

#include <string>

#include "kitchen/pan_plate_scene.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_cooker.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"

namespace kalvette {

namespace art = breakfast_art;

void BuildBreakfastCooker(BreakfastSceneParts& parts, platform::Node& range) {
  pan_plate_scene::Cooker cooker;
  cooker.at = {900, 497};
  cooker.laneYs = {427, 497, 571};
  cooker.placeXs = {780, 900, 1020};
  cooker.panScale = 0.5f;
  cooker.panStems = {std::string(art::kEggPan), std::string(art::kBaconPan), std::string(art::kSausagePan)};
  cooker.body = art::kAutoCooker;
  cooker.sizzle = BreakfastSizzle;
  cooker.steamLook = pan_plate_scene::PanSteam;
  cooker.effectsHidden = false;
  cooker.menu = &BreakfastCookerMenu();
  pan_plate_scene::BuildCooker(parts.manager, parts.kitchen, range, parts.Art(), cooker);
}

}  // namespace kalvette
