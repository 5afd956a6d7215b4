// The pancake griddle at the right end of the counter: a tap on the jug of
// batter pours a batch, and the pancakes wait on their plates beside the
// griddle until they are served.

#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchen/product_details.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"
#include "kitchens/breakfast/breakfast_stations.h"

namespace kalvette {

using namespace scene_kit;
namespace art = breakfast_art;

namespace {

// The griddle stands at the top of the right end, the jug of batter on its
// left half, the five plates in two columns below it. Every tap target is a
// finger wide (86 x 66 on the 1280 x 720 layout) and none reaches another.
constexpr float kGriddleX = 1190, kGriddleY = 424, kGriddleScale = 0.55f;
constexpr float kBatterX = 1146, kBatterY = 440, kBatterScale = 0.8f;
constexpr glm::vec2 kPlateAt[5] = {{1234, 440}, {1146, 508}, {1234, 508}, {1146, 572}, {1234, 572}};
constexpr float kPlateScale = 0.8f, kPancakeScale = 0.8f;
constexpr glm::vec2 kFinger = {86, 64};
constexpr int kLevels = 4, kBodyOrder = 3, kPlateOrder = 4, kPancakeOrder = 5, kLockOrder = 12;

void FingerTarget(platform::Node& node, float scale) {
  Touchable(node, {Px(kFinger.x) / scale, Px(kFinger.y) / scale});
}

// A point of the layout as a local position under the scaled griddle, at local depth z.
glm::vec3 Under(const platform::Node& griddle, float x, float y, float z) {
  const glm::vec3 local = pan_plate_scene::Under(griddle, {x, y}, 0) / kGriddleScale;
  return {local.x, local.y, z};
}

void BuildPlates(BreakfastSceneParts& parts, platform::Node& body, PotatoWedgesManager& griddle) {
  for (int i = 0; i < 5; ++i) {
    // A plate's first child covers it while the griddle's level leaves it unused.
    platform::Node& plate =
        Child(body, "Pancake Plate" + std::to_string(i), Under(body, kPlateAt[i].x, kPlateAt[i].y, -0.05f));
    plate.SetLocalScale(glm::vec3(kPlateScale / kGriddleScale));
    Picture(plate, parts.Sprite(art::kPancakePlate), kPlateOrder);
    platform::Node& cover = Child(plate, "Cover", {0, 0, -0.05f});
    DrawLockedPlace(parts, cover, kLockOrder);
    platform::Node& pancake = Child(plate, "Appetizer" + std::to_string(i), {0, Px(6), -0.02f});
    Picture(pancake, parts.Level(art::kPancake, 0), kPancakeOrder);
    pancake.SetLocalScale(glm::vec3(kPancakeScale));
    FingerTarget(pancake, kPlateScale * kPancakeScale);
    pancake.AddComponent<ProductDetails>().ID = -1;
    pancake.SetActive(false);
    griddle.potatoWedges.emplace_back(&pancake);
    parts.manager.appetizerPlates.emplace_back(&plate);
    plate.SetActive(false);
  }
}

}  // namespace

void BuildBreakfastGriddle(BreakfastSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Pancake Griddle", At(kGriddleX, kGriddleY, -1.0f));
  body.SetLocalScale(glm::vec3(kGriddleScale));
  body.SetActive(false);  // the griddle wakes with its fields in place
  auto& look = Picture(body, parts.Level(art::kPancakeGriddle, 0), kBodyOrder);
  auto& griddle = body.AddComponent<PotatoWedgesManager>();
  griddle.product = &BreakfastPancakes();
  griddle.fryer = platform::Ref(&look);
  auto& steam = Effect(body, "Steam", {0, Px(60), -0.1f}, 20);
  BreakfastSteam(steam, parts.Sprite(art::kSteam));
  steam.node().SetActive(false);
  griddle.fryerParticle = platform::Ref(&steam);

  for (int level = 0; level < kLevels; ++level) {
    const std::string idle = std::string(art::kPancakeGriddle) + std::to_string(level);
    const std::string busy = std::string(art::kPancakeCooking) + std::to_string(level);
    griddle.fryerSprite.push_back({parts.Sprite(idle), idle, parts.Sprite(busy), busy});
    const std::string pancake = std::string(art::kPancake) + std::to_string(level);
    griddle.appetizerUpgrade.push_back({std::vector(5, parts.Sprite(pancake)), pancake, {}});
    platform::Node& batter = Child(body, "Appetizer_Raw", Under(body, kBatterX, kBatterY, -0.1f));
    batter.SetLocalScale(glm::vec3(kBatterScale / kGriddleScale));
    griddle.raw.emplace_back(&Picture(batter, parts.Level(art::kPancakeBatter, level), kBodyOrder + 1));
    FingerTarget(batter, kBatterScale);
    batter.SetActive(false);
    parts.manager.appetizerRaw.emplace_back(&batter);
  }
  BuildPlates(parts, body, griddle);
  parts.manager.appetizerStand = platform::Ref(&body);
  body.SetActive(true);  // the kitchen hides it again until pancakes are unlocked
}

}  // namespace kalvette
