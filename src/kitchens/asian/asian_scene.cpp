// The noodle house's kitchen put together: each group of stations is built by
// its own file; here the pictures by level are handed to the controller.

#include "kitchens/asian/asian_scene.h"

#include <string>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "platform/log.h"

namespace kalvette {

namespace {

namespace art = asian_art;
namespace kit = pan_plate_scene;

std::string S(std::string_view v) { return std::string(v); }

void FillPictures(AsianSceneParts& parts) {
  AsianKitchenManager& m = parts.manager;
  kit::Pictures pictures;
  pictures.layers = {S(art::kTofuLayer),    S(art::kFishLayer),     S(art::kSteakLayer),
                     S(art::kBokChoyLayer), S(art::kSoyGravyLayer), S(art::kNoodlesLayer)};
  pictures.mains = {S(art::kTofuInPan), S(art::kFishInPan), S(art::kSteakInPan)};  // "tofuRaw_" and so on
  pictures.plate = S(art::kPlate);
  pictures.pan = S(art::kTofuPan);
  pictures.warmer = S(art::kWarmer);
  pictures.drinkDelivery = S(art::kTeaDelivery);
  pictures.dessertDelivery = S(art::kPuddingDelivery);
  kit::FillPictures(m, parts.Art(), pictures);
  // The warmer's picture follows how many slots it shows, one to five.
  m.foodWarmerSprites = parts.Art().Levels(art::kWarmer, 5);
  // The fish and steak pans take theirs by group (AsianKitchenManager).
  constexpr std::string_view kPanStems[3] = {art::kTofuPan, art::kFishPan, art::kSteakPan};
  for (int k = 0; k < 3; ++k)
    for (int level = 0; level < kit::kLevels; ++level)
      m.fryingPanSprites[static_cast<std::size_t>(4 * k + level)] = parts.Level(kPanStems[k], level);
  // Levels 0 and 1 of the dumplings share a picture.
  m.dumplingDeliverySprites = {parts.Level(art::kDumpling, 0), parts.Level(art::kDumpling, 0),
                               parts.Level(art::kDumpling, 1), parts.Level(art::kDumpling, 2)};
}

}  // namespace

std::shared_ptr<platform::Sprite> AsianSceneParts::Level(std::string_view stem, int level) const {
  return Sprite(std::string(stem) + std::to_string(level));
}

void DrawLockedPlace(AsianSceneParts&, platform::Node& place, int order) { DrawLock(place, order); }

void BuildAsianKitchen(platform::Scene& scene, platform::Node& kitchen) {
  auto* manager = kitchen.GetComponent<AsianKitchenManager>();
  if (!manager) {
    platform::LogError("The Asian kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  AsianSceneParts parts{scene, kitchen, *manager, scene_kit::LoadArt(std::string(art::kBundle))};
  FillPictures(parts);
  BuildAsianRange(parts);
  BuildAsianCounterTop(parts);
  BuildAsianStations(parts);
  BuildAsianSteamer(parts);
  BuildAsianCounter(parts);
  scene_kit::CatchAll(kitchen, -0.1f);
}

}  // namespace kalvette
