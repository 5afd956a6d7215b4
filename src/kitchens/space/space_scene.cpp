// The space street's galley put together: each group of stations is built by
// its own file; here the pictures by level are handed to the controller.

#include "kitchens/space/space_scene.h"

#include <string>

#include "appliances/pan_plate_cooking.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_street.h"
#include "platform/log.h"

namespace kalvette {

namespace {

namespace art = space_art;
constexpr int kLevels = 4;

// The dish layers by role: the three mains, then the three sides.
constexpr std::string_view kLayerStems[6] = {art::kStarSteakCooked, art::kSpaceCrabCooked, art::kAstroBurritoCooked,
                                             art::kRanceSauceLayer, art::kSpaceSaladLayer, art::kWhiteRiceLayer};
struct MainLooks {
  std::string_view raw, cooked, burnt;
};
constexpr MainLooks kMainLooks[3] = {{art::kStarSteakRaw, art::kStarSteakCooked, art::kStarSteakBurnt},
                                     {art::kSpaceCrabRaw, art::kSpaceCrabCooked, art::kSpaceCrabBurnt},
                                     {art::kAstroBurritoRaw, art::kAstroBurritoCooked, art::kAstroBurritoBurnt}};

SpriteList Levels(const SpaceSceneParts& parts, std::string_view stem, int count = kLevels) {
  SpriteList list;
  for (int level = 0; level < count; ++level) list.push_back(parts.Level(stem, level));
  return list;
}

void FillPictures(SpaceSceneParts& parts) {
  SpaceStreetKitchenManager& m = parts.manager;
  for (int role = 0; role < 6; ++role)
    m.layerSprites[static_cast<std::size_t>(role)] = Levels(parts, kLayerStems[role]);
  m.plateSprites = Levels(parts, art::kPlate);
  m.panSprites = Levels(parts, art::kStarSteakPan);
  m.foodWarmerSprites = Levels(parts, art::kWarmer);
  m.drinkDeliverySprite = Levels(parts, art::kZingDelivery);
  m.dessertDeliverySprite = Levels(parts, art::kChurrosDelivery, 3);
  m.cooking = std::make_shared<SpaceCooking>(SpaceStreetKitchenManager::Roles());
  for (int k = 0; k < 3; ++k) {
    auto& looks = m.cooking->looks[static_cast<std::size_t>(k)];
    for (int level = 0; level < kLevels; ++level) {
      const auto at = static_cast<std::size_t>(level);
      looks.raw[at] = parts.Level(kMainLooks[k].raw, level);
      looks.cooked[at] = parts.Level(kMainLooks[k].cooked, level);
      looks.burnt[at] = parts.Level(kMainLooks[k].burnt, level);
    }
  }
}

}  // namespace

glm::vec3 SpaceUnder(const platform::Node& parent, float x, float y, float z) {
  const glm::vec3 world = scene_kit::At(x, y, 0) - parent.LocalPosition();
  return {world.x, world.y, z};
}

platform::Node& SpaceLockedLook(SpaceSceneParts& parts, platform::Node& place, const std::string& name) {
  constexpr int kLockOrder = 12;
  platform::Node& cover = scene_kit::Child(place, name, {0, 0, -0.05f});
  scene_kit::Picture(cover, parts.Sprite(art::kPlateLock), kLockOrder);
  return cover;
}

std::shared_ptr<platform::Sprite> SpaceSceneParts::Level(std::string_view stem, int level) const {
  return Sprite(std::string(stem) + std::to_string(level));
}

void SpaceStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  auto* manager = kitchen.GetComponent<SpaceStreetKitchenManager>();
  if (!manager) {
    platform::LogError("The space street kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  SpaceSceneParts parts{scene, kitchen, *manager, scene_kit::LoadArt(std::string(art::kBundle))};
  FillPictures(parts);
  BuildSpaceRange(parts);
  BuildSpaceWorktop(parts);
  BuildSpaceStations(parts);
  BuildSpaceGrill(parts);
  BuildSpaceCounter(parts);
  scene_kit::CatchAll(kitchen, -0.1f);
}

}  // namespace kalvette
