// The space street's galley put together: each group of stations is built by
// its own file; here the pictures by level are handed to the controller.

#include "kitchens/space/space_scene.h"

#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_street.h"
#include "platform/log.h"

namespace kalvette {

namespace {

namespace art = space_art;

pan_plate_scene::Pictures Pictures() {
  pan_plate_scene::Pictures p;
  p.layers = {std::string(art::kStarSteakCooked),    std::string(art::kSpaceCrabCooked),
              std::string(art::kAstroBurritoCooked), std::string(art::kRanceSauceLayer),
              std::string(art::kSpaceSaladLayer),    std::string(art::kWhiteRiceLayer)};
  p.mains = {"starSteak", "spaceCrab", "astroBurrito"};
  p.plate = art::kPlate;
  p.pan = art::kStarSteakPan;  // each main's pans take their own picture at level start
  p.warmer = art::kWarmer;
  p.drinkDelivery = art::kZingDelivery;
  p.dessertDelivery = art::kChurrosDelivery;
  p.platesByPlace = {std::string(art::kPlateRight), std::string(art::kPlateMiddle), std::string(art::kPlateLeft)};
  return p;
}

}  // namespace

void SpaceLockedLook(const pan_plate_scene::Art& pictures, platform::Node& lock) {
  constexpr int kLockOrder = 12;
  scene_kit::Picture(lock, pictures.Sprite(art::kPlateLock), kLockOrder);
}

void SpaceStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  auto* manager = kitchen.GetComponent<SpaceStreetKitchenManager>();
  if (!manager) {
    platform::LogError("The space street kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  SpaceSceneParts parts{scene, kitchen, *manager, {scene_kit::LoadArt(std::string(art::kBundle))}};
  pan_plate_scene::FillPictures(*manager, parts.art, Pictures(),
                                std::make_shared<SpaceCooking>(SpaceStreetKitchenManager::Roles()));
  BuildSpaceRange(parts);
  BuildSpaceWorktop(parts);
  BuildSpaceStations(parts);
  BuildSpaceCounter(parts);
  scene_kit::CatchAll(kitchen, -0.1f);
}

}  // namespace kalvette
