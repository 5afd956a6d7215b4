// The Tex-Mex kitchen put together: each group of stations is built by its
// own file; here the pictures by level are handed to the controller.

#include "kitchens/texmex/texmex_scene.h"

#include <string>

#include "appliances/pan_plate_cooking.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "platform/log.h"

namespace kalvette {

namespace {

// Levels count from 0, so the numbered pictures end in 0 to 3.
constexpr int kLevels = 4;

// Stems of the dish layers by role: the three mains, then the three sides.
constexpr const char* kLayerStems[6] = {"quesadillaCooked_", "chickenSteakCooked_", "chimichangaCooked_",
                                        "sourCreamLayer_",   "saladLayer_",         "riceLayer_"};
// No underscore here, since the state is added first: "quesadilla", then "Raw_", then level 2
// gives "quesadillaRaw_2".
constexpr const char* kMainStems[3] = {"quesadilla", "chickenSteak", "chimichanga"};

// The position in the list is the level. With no art loaded the list keeps its full length, filled
// with null pictures.
SpriteList Levels(const TexMexSceneParts& parts, std::string_view stem, int count = kLevels) {
  SpriteList list;
  for (int level = 0; level < count; ++level) list.push_back(parts.Level(stem, level));
  return list;
}

void FillPictures(TexMexSceneParts& parts) {
  MaxiconKitchenManager& m = parts.manager;
  for (int role = 0; role < 6; ++role)
    m.layerSprites[static_cast<std::size_t>(role)] = Levels(parts, kLayerStems[role]);
  m.plateSprites = Levels(parts, "plate_");
  m.panSprites = Levels(parts, "pan_");
  m.foodWarmerSprites = Levels(parts, "warmer_");
  m.drinkDeliverySprite = Levels(parts, "smoothieDelivery_");
  // Churros have three pictures, 0 to 2; the order icon caps its level at 2 to match.
  m.dessertDeliverySprite = Levels(parts, "churros_", 3);
  // The cooking object must exist before the loop below, which writes the raw, cooked and burnt
  // looks into it.
  m.cooking = std::make_shared<PanPlateCooking>(MaxiconKitchenManager::Roles());
  for (int k = 0; k < 3; ++k) {
    auto& looks = m.cooking->looks[static_cast<std::size_t>(k)];
    for (int level = 0; level < kLevels; ++level) {
      const std::string stem = kMainStems[k];
      looks.raw[static_cast<std::size_t>(level)] = parts.Level(stem + "Raw_", level);
      looks.cooked[static_cast<std::size_t>(level)] = parts.Level(stem + "Cooked_", level);
      looks.burnt[static_cast<std::size_t>(level)] = parts.Level(stem + "Burnt_", level);
    }
  }
}

}  // namespace

// Subtracts only the parent's own position, so the parent must hang directly in the kitchen's
// space. Its scale is not undone: the corn pot divides the result by its scale itself.
glm::vec3 TexMexUnder(const platform::Node& parent, float x, float y, float z) {
  const glm::vec3 world = scene_kit::At(x, y, 0) - parent.LocalPosition();
  return {world.x, world.y, z};
}

// The stem brings its own underscore: "pan_" at level 2 finds "pan_2".
std::shared_ptr<platform::Sprite> TexMexSceneParts::Level(std::string_view stem, int level) const {
  return Sprite(std::string(stem) + std::to_string(level));
}

void BuildTexMexKitchen(platform::Scene& scene, platform::Node& kitchen) {
  // The controller must already be on the node; without it nothing is built.
  auto* manager = kitchen.GetComponent<MaxiconKitchenManager>();
  if (!manager) {
    platform::LogError("The Tex-Mex kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  TexMexSceneParts parts{scene, kitchen, *manager, scene_kit::LoadArt(std::string(kTexMexArt))};
  FillPictures(parts);
  // This also builds the automatic cooker on the griddle's node, so the cooker has no call here.
  BuildTexMexGriddle(parts);
  BuildTexMexCounterTop(parts);
  BuildTexMexStations(parts);
  BuildTexMexCornPot(parts);
  BuildTexMexCounter(parts);
  scene_kit::CatchAll(kitchen, -0.1f);
}

}  // namespace kalvette
