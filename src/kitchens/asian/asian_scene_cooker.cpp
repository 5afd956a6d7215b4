// The automatic cooker on the range's place: tofu rides the back belt, fish
// the middle one, steak the front one, each with its own lamp.

#include <string>

#include "kitchen/pan_plate_scene.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_cooker.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_scene.h"

namespace kalvette {

namespace art = asian_art;

void BuildAsianCooker(AsianSceneParts& parts, platform::Node& range) {
  pan_plate_scene::Cooker cooker;
  cooker.at = {900, 497};
  cooker.laneYs = {427, 497, 571};
  cooker.placeXs = {780, 900, 1020};
  cooker.panScale = 0.5f;
  cooker.panStems = {std::string(art::kTofuPan), std::string(art::kFishPan), std::string(art::kSteakPan)};
  cooker.body = art::kAutoCooker;
  // Its belts' woks sizzle and steam as the range's do.
  cooker.sizzle = pan_plate_scene::PanSizzle;
  cooker.steamLook = pan_plate_scene::PanSteam;
  cooker.effectsHidden = false;
  cooker.menu = &AsianCookerMenu();
  pan_plate_scene::BuildCooker(parts.manager, parts.kitchen, range, parts.Art(), cooker);
}

}  // namespace kalvette
