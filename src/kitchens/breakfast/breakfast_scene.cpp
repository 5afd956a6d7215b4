// The diner's kitchen put together: each group of stations is built by its
// own file; here the pictures by level are handed to the controller.

#include "kitchens/breakfast/breakfast_scene.h"

#include <string>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "platform/log.h"

namespace kalvette {

namespace {

namespace art = breakfast_art;
namespace kit = pan_plate_scene;

std::string S(std::string_view v) { return std::string(v); }

void FillPictures(BreakfastSceneParts& parts) {
  BreakfastKitchenManager& m = parts.manager;
  kit::Pictures pictures;
  pictures.layers = {S(art::kEggLayer),      S(art::kBaconLayer), S(art::kSausageLayer),
                     S(art::kTomatoesLayer), S(art::kToastLayer), S(art::kBeansLayer)};
  pictures.mains = {"egg", "bacon", "sausage"};  // "eggRaw_", "eggCooked_", "eggBurnt_" and so on
  pictures.plate = S(art::kPlate);
  pictures.pan = S(art::kEggPan);
  pictures.warmer = S(art::kWarmer);
  pictures.drinkDelivery = S(art::kJuiceDelivery);
  pictures.dessertDelivery = S(art::kDanish);
  kit::FillPictures(m, parts.Art(), pictures);
  // The bacon and sausage pans take theirs by group (BreakfastKitchenManager).
  constexpr std::string_view kPanStems[3] = {art::kEggPan, art::kBaconPan, art::kSausagePan};
  for (int k = 0; k < 3; ++k)
    for (int level = 0; level < kit::kLevels; ++level)
      m.fryingPanSprites[static_cast<std::size_t>(4 * k + level)] = parts.Level(kPanStems[k], level);
  m.storageEggSprites = parts.Sprite(art::kWarmerEgg);
}

}  // namespace

std::shared_ptr<platform::Sprite> BreakfastSceneParts::Level(std::string_view stem, int level) const {
  return Sprite(std::string(stem) + std::to_string(level));
}

// Dimmed, with one small padlock over it.
void DrawLockedPlace(BreakfastSceneParts& parts, platform::Node& place, int order) {
  scene_kit::Picture(place, parts.Sprite(art::kPlateLock), order);
}

void BuildBreakfastKitchen(platform::Scene& scene, platform::Node& kitchen) {
  auto* manager = kitchen.GetComponent<BreakfastKitchenManager>();
  if (!manager) {
    platform::LogError("The breakfast kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  BreakfastSceneParts parts{scene, kitchen, *manager, scene_kit::LoadArt(std::string(art::kBundle))};
  FillPictures(parts);
  BuildBreakfastRange(parts);
  BuildBreakfastCounterTop(parts);
  BuildBreakfastStations(parts);
  BuildBreakfastGriddle(parts);
  BuildBreakfastCounter(parts);
  scene_kit::CatchAll(kitchen, -0.1f);
}

}  // namespace kalvette
