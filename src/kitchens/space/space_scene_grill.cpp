// The kabab grill under the zing machine: a tap on the tray of raw skewers
// grills a batch, and the kababs wait on their racks beside it until they
// are served.

#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"
#include "kitchens/space/space_stations.h"

namespace kalvette {

using namespace scene_kit;
namespace art = space_art;

namespace {

// The raw tray in the top left cell, the five racks in the others, every
// tap target a finger wide (86 x 66 on the 1280 x 720 layout).
constexpr float kGrillX = 135, kGrillY = 620;
constexpr glm::vec2 kRawAt = {50, 585};
constexpr glm::vec2 kRackAt[5] = {{135, 585}, {220, 585}, {50, 660}, {135, 660}, {220, 660}};
constexpr glm::vec2 kFinger = {84, 66};
constexpr int kLevels = 4, kBodyOrder = 3, kRackOrder = 4, kKababOrder = 5;

void BuildRacks(SpaceSceneParts& parts, platform::Node& body, PotatoWedgesManager& grill) {
  for (int i = 0; i < 5; ++i) {
    // A rack's first child covers it while the grill's level leaves it unused.
    platform::Node& rack =
        Child(body, "Kabab Rack" + std::to_string(i), SpaceUnder(body, kRackAt[i].x, kRackAt[i].y, -0.05f));
    Picture(rack, parts.Sprite(art::kKababStand), kRackOrder);
    SpaceLockedLook(parts, rack, "Cover");
    platform::Node& kabab = Child(rack, "Appetizer" + std::to_string(i), {0, Px(6), -0.02f});
    Picture(kabab, parts.Level(art::kKabab, 0), kKababOrder);
    Touchable(kabab, {Px(kFinger.x), Px(kFinger.y)});
    kabab.AddComponent<ProductDetails>().ID = -1;
    kabab.SetActive(false);
    grill.potatoWedges.emplace_back(&kabab);
    parts.manager.appetizerPlates.emplace_back(&rack);
    rack.SetActive(false);
  }
}

}  // namespace

void BuildSpaceGrill(SpaceSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Kabab Grill", At(kGrillX, kGrillY, -1.0f));
  body.SetActive(false);  // the grill wakes with its fields in place
  auto& look = Picture(body, parts.Level(art::kKababGrill, 0), kBodyOrder);
  auto& grill = body.AddComponent<PotatoWedgesManager>();
  grill.product = &SpaceKababBatch();
  grill.fryer = platform::Ref(&look);
  auto& heat = Effect(body, "Heat", {0, Px(40), -0.1f}, 20);
  SpaceSteam(heat, parts.Sprite(art::kSteam));
  heat.node().SetActive(false);
  grill.fryerParticle = platform::Ref(&heat);

  for (int level = 0; level < kLevels; ++level) {
    const std::string idle = std::string(art::kKababGrill) + std::to_string(level);
    const std::string hot = std::string(art::kKababGrillHot) + std::to_string(level);
    grill.fryerSprite.push_back({parts.Sprite(idle), idle, parts.Sprite(hot), hot});
    const std::string kabab = std::string(art::kKabab) + std::to_string(level);
    grill.appetizerUpgrade.push_back({std::vector(5, parts.Sprite(kabab)), kabab, {}});
    platform::Node& tray = Child(body, "Appetizer_Raw", SpaceUnder(body, kRawAt.x, kRawAt.y, -0.1f));
    grill.raw.emplace_back(&Picture(tray, parts.Level(art::kKababRaw, level), kBodyOrder + 1));
    Touchable(tray, {Px(kFinger.x), Px(kFinger.y)});
    tray.SetActive(false);
    parts.manager.appetizerRaw.emplace_back(&tray);
  }
  BuildRacks(parts, body, grill);
  parts.manager.appetizerStand = platform::Ref(&body);
  body.SetActive(true);  // the kitchen hides it again until the kabab is unlocked
}

}  // namespace kalvette
