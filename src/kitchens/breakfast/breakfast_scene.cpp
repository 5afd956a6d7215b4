// The diner's kitchen put together: each group of stations is built by its
// own file; here the pictures by level are handed to the controller.

#include "kitchens/breakfast/breakfast_scene.h"

#include <string>

#include "appliances/pan_plate_cooking.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "platform/log.h"

namespace kalvette {

namespace {

namespace art = breakfast_art;
constexpr int kLevels = 4;

// The dish layers by role: the three mains, then the three sides.
constexpr std::string_view kLayerStems[6] = {art::kEggLayer,      art::kBaconLayer, art::kSausageLayer,
                                             art::kTomatoesLayer, art::kToastLayer, art::kBeansLayer};
struct PanLooks {
  std::string_view raw, cooked, burnt;
};
constexpr PanLooks kMainLooks[3] = {{art::kEggRaw, art::kEggCooked, art::kEggBurnt},
                                    {art::kBaconRaw, art::kBaconCooked, art::kBaconBurnt},
                                    {art::kSausageRaw, art::kSausageCooked, art::kSausageBurnt}};
constexpr std::string_view kPanStems[3] = {art::kEggPan, art::kBaconPan, art::kSausagePan};

SpriteList Levels(const BreakfastSceneParts& parts, std::string_view stem, int count = kLevels) {
  SpriteList list;
  for (int level = 0; level < count; ++level) list.push_back(parts.Level(stem, level));
  return list;
}

void FillPictures(BreakfastSceneParts& parts) {
  BreakfastKitchenManager& m = parts.manager;
  for (int role = 0; role < 6; ++role)
    m.layerSprites[static_cast<std::size_t>(role)] = Levels(parts, kLayerStems[role]);
  m.plateSprites = Levels(parts, art::kPlate);
  // The egg pans' pictures; the bacon and sausage pans take theirs by group (BreakfastKitchenManager).
  m.panSprites = Levels(parts, art::kEggPan);
  for (int k = 0; k < 3; ++k)
    for (int level = 0; level < kLevels; ++level)
      m.fryingPanSprites[static_cast<std::size_t>(4 * k + level)] = parts.Level(kPanStems[k], level);
  m.foodWarmerSprites = Levels(parts, art::kWarmer);
  m.drinkDeliverySprite = Levels(parts, art::kJuiceDelivery);
  m.dessertDeliverySprite = Levels(parts, art::kDanish, 3);
  m.storageEggSprites = parts.Sprite(art::kWarmerEgg);
  m.cooking = std::make_shared<PanPlateCooking>(BreakfastKitchenManager::Roles());
  for (int k = 0; k < 3; ++k) {
    auto& looks = m.cooking->looks[static_cast<std::size_t>(k)];
    for (int level = 0; level < kLevels; ++level) {
      looks.raw[static_cast<std::size_t>(level)] = parts.Level(kMainLooks[k].raw, level);
      looks.cooked[static_cast<std::size_t>(level)] = parts.Level(kMainLooks[k].cooked, level);
      looks.burnt[static_cast<std::size_t>(level)] = parts.Level(kMainLooks[k].burnt, level);
    }
  }
}

}  // namespace

glm::vec3 BreakfastUnder(const platform::Node& parent, float x, float y, float z) {
  const glm::vec3 world = scene_kit::At(x, y, 0) - parent.LocalPosition();
  return {world.x, world.y, z};
}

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
