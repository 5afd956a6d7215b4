// The pancake griddle at the right end of the counter: a tap on the jug of
// batter pours a batch, and the pancakes wait on their plates beside the
// griddle until they are served.

#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"
#include "kitchens/breakfast/breakfast_stations.h"

namespace kalvette {

namespace art = breakfast_art;

namespace {

// The warm shine over the griddle's plate while pancakes cook. It shares the
// griddle's frame, so it sits on the body's own spot, just in front of it.
void AddGriddleGlow(platform::Node& body, const pan_plate_scene::Art& look, int order) {
  auto* batch = body.GetComponent<PotatoWedgesManager>();
  if (!batch) return;
  platform::Node& glow = scene_kit::Child(body, "Glow", {0, 0, -0.01f});
  auto& picture = scene_kit::Picture(glow, look.Sprite(art::kPancakeGlow), order);
  picture.color = platform::Color{1, 1, 1, PotatoWedgesManager::kGlowStartTenths / 10.f};
  glow.SetActive(false);
  batch->glowRender = platform::Ref(&picture);
}

}  // namespace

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
  platform::Node& body = pan_plate_scene::BuildAppetizer(parts.manager, parts.kitchen, parts.Art(), griddle);
  AddGriddleGlow(body, parts.Art(), griddle.order);
}

}  // namespace kalvette
