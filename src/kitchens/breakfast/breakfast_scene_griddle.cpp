// The pancake griddle at the right end of the counter: a tap on the jug of
// batter pours a batch, and the pancakes wait on their plates beside the
// griddle until they are served.

#include <string>

#include "kitchen/pan_plate_scene.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"
#include "kitchens/breakfast/breakfast_stations.h"

namespace kalvette {

namespace art = breakfast_art;

// The griddle stands at the top of the right end, the jug of batter on its
// left half, the five plates in two columns below it; every tap target is a
// finger wide and none reaches another.
void BuildBreakfastGriddle(BreakfastSceneParts& parts) {
  constexpr int kLockOrder = 12;
  pan_plate_scene::Appetizer griddle;
  griddle.at = {1190, 424};
  griddle.name = "Pancake Griddle";
  griddle.bodyStem = std::string(art::kPancakeGriddle);
  griddle.busyStem = std::string(art::kPancakeCooking);
  griddle.rawAt = {1146, 440};
  griddle.rawStem = std::string(art::kPancakeBatter);
  griddle.places = {{1234, 440}, {1146, 508}, {1234, 508}, {1146, 572}, {1234, 572}};
  griddle.pieceRise = 6;
  griddle.placeName = "Pancake Plate";
  griddle.placeSprite = std::string(art::kPancakePlate);
  griddle.pieceStem = std::string(art::kPancake);
  griddle.finger = {86, 64};
  griddle.drawLock = [&parts](platform::Node& cover) { DrawLockedPlace(parts, cover, kLockOrder); };
  griddle.steam = std::string(art::kSteam);
  griddle.product = &BreakfastPancakes();
  pan_plate_scene::BuildAppetizer(parts.manager, parts.kitchen, parts.Art(), griddle);
}

}  // namespace kalvette
