// The garlic bread oven of the pasta kitchen: the oven with its door and its
// rack of up to five places, and the tray of raw bread that starts a batch.
// The breads bake and wait on the rack inside the oven; the player takes them
// out through the open door. It stands about 230 × 190 reference pixels
// around `at`, the tray on the oven's top.

#include <string>

#include "appliances/pan_cooking_rows.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/locked_place.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene.h"
#include "kitchens/pasta/pasta_scene_build.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

using pasta_scene::Child;
using pasta_scene::Picture;
using platform::Node;

// Places on the oven's rack, in reference pixels from the oven's middle (y
// down): three at the back, two in front, filled in this order.
constexpr int kPlaces = 5;
constexpr float kPlaceX[kPlaces] = {-62, -17, 28, -40, 5};
constexpr float kPlaceY[kPlaces] = {-8, -8, -8, 20, 20};
constexpr float kBreadScale = 0.5f;
constexpr float kOvenScale = 1.1f;
// The raw bread waits in a small tray on the oven's top; a tap anywhere on
// the oven but on a baked bread starts a batch.
constexpr float kTrayX = -56, kTrayY = -65, kTrayScale = 0.45f;
// The tap box: the oven's body and the tray on it.
constexpr float kTapW = 196, kTapH = 158, kTapY = -23;

// Drawing orders: the body, what lies inside, the glass in front.
// The oven bakes garlic bread once the appetizer is unlocked, with the oven's lid sounds.
const BatchProduct& GarlicBreadBatch() {
  static const BatchProduct batch{.id = Products::Appetizer,
                                  .xp = &Products::AppetizerXP,
                                  .unlocked = &Global::isAppetizerUnlocked,
                                  .applianceRow = KitchenManager::garlicOven,
                                  .productRow = KitchenManager::appetizerRow};
  return batch;
}

constexpr int kBodyOrder = 6, kInsideOrder = 7, kBreadOrder = 8, kDoorOrder = 9, kLockOrder = 10;

// A point in reference pixels (y down) from the station's middle.
glm::vec3 Px(float x, float y, float z = 0) {
  return {x / platform::kReferencePixelsPerUnit, -y / platform::kReferencePixelsPerUnit, z};
}

std::string Level(int level) { return std::to_string(level); }

}  // namespace

void BuildPastaGarlicOven(PastaSceneParts& parts, glm::vec3 at) {
  KitchenManager& kitchen = parts.manager;
  Node& station = parts.scene.CreateNode("Garlic Bread Station", &parts.kitchen);
  station.SetLocalPosition(at);
  // Built switched off, so the oven wakes with its lists in place.
  station.SetActive(false);

  Node& body = Child(station, "Garlic Bread Oven", {0, 0, 0});
  body.SetLocalScale(glm::vec3(kOvenScale, kOvenScale, 1));
  const int ovenLevel = rows::Shown(rows::Appliance(KitchenManager::garlicOven));
  Picture(body, parts.Sprite("fryerIdle_" + Level(ovenLevel)), kBodyOrder);
  auto& oven = body.AddComponent<PotatoWedgesManager>();
  oven.product = &GarlicBreadBatch();
  for (int level = 0; level <= rows::kTopLevel; ++level) {
    AppetizerUpgrade look;
    look.spriteName = "appetizerUpgrade_" + Level(level);
    look.sprite.assign(kPlaces, parts.Sprite(look.spriteName));
    look.spriteRaw.assign(kPlaces, parts.Sprite("appetizerSpriteRaw_" + Level(level)));
    oven.appetizerUpgrade.push_back(std::move(look));
    oven.fryerSprite.push_back({parts.Sprite("fryerIdle_" + Level(level)), "fryerIdle_" + Level(level),
                                parts.Sprite("fryerFrying_" + Level(level)), "fryerFrying_" + Level(level)});
  }

  // The rack: per place a board (the holder, shown while the place is empty),
  // its padlock past the oven's capacity, and the baked bread; the raw bread
  // shows in the same place while a batch bakes.
  // The boards sit on the oven itself: a bread's grandparent is the oven.
  for (int i = 0; i < kPlaces; ++i) {
    const glm::vec3 place = Px(kPlaceX[i], kPlaceY[i], -0.02f - 0.001f * static_cast<float>(i));
    Node& board = Child(body, "Bread Board" + std::to_string(i), place);
    board.SetLocalScale(glm::vec3(kBreadScale, kBreadScale, 1));
    Picture(board, parts.Sprite("appetizerPlate"), kInsideOrder);
    Node& lock = LockedPlace(board, "Lock", Px(0, -4, -0.01f), kLockOrder, 22);
    lock.SetActive(false);
    Node& bread = Child(board, "Appetizer", Px(0, -6, -0.02f));
    Picture(bread, parts.Sprite("appetizerUpgrade_0"), kBreadOrder);
    auto& record = bread.AddComponent<ProductDetails>();
    record.ID = -1;
    pasta_scene::Touchable(bread, glm::vec2(90, 70) / platform::kReferencePixelsPerUnit);
    bread.SetActive(false);
    oven.potatoWedges.emplace_back(&bread);
    kitchen.appetizerPlates.emplace_back(&board);

    Node& dough = Child(body, "Raw Bread" + std::to_string(i), place + Px(0, -3, -0.005f));
    dough.SetLocalScale(glm::vec3(kBreadScale, kBreadScale, 1));
    Picture(dough, parts.Sprite("appetizerSpriteRaw_0"), kBreadOrder);
    dough.SetActive(false);
    oven.rawAppetizer.emplace_back(&dough);
  }

  Node& closed = Child(body, "Oven Door Closed", {0, 0, -0.05f});
  Picture(closed, parts.Sprite("closedDoor"), kDoorOrder);
  closed.SetActive(false);
  Node& open = Child(body, "Oven Door Open", {0, 0, -0.05f});
  Picture(open, parts.Sprite("openedDoor"), kDoorOrder);
  oven.closedDoor = platform::Ref<Node>(&closed);
  oven.openedDoor = platform::Ref<Node>(&open);
  // The dials turn into the lamps: red while it bakes, green when it is done.
  Node& busy = Child(body, "Oven Busy Lamp", Px(74, -46, -0.05f));
  Picture(busy, parts.Sprite("redLight"), kLockOrder);
  busy.SetActive(false);
  Node& ready = Child(body, "Oven Ready Lamp", Px(74, -46, -0.05f));
  Picture(ready, parts.Sprite("greenLight"), kLockOrder);
  ready.SetActive(false);
  oven.redLight = platform::Ref<Node>(&busy);
  oven.greenLight = platform::Ref<Node>(&ready);

  // The raw bread tray, one look per bread level; the kitchen shows the one in use.
  // It lies behind the breads, so a touch on a bread takes the bread.
  Node& trays = Child(body, "Garlic Bread Trays", Px(kTrayX, kTrayY, 0.01f));
  trays.SetLocalScale(glm::vec3(kTrayScale, kTrayScale, 1));
  for (int level = 0; level <= rows::kTopLevel; ++level) {
    Node& tray = Child(trays, "Appetizer_Raw", {0, 0, 0});
    auto& picture = Picture(tray, parts.Sprite("appetizerRaw_" + Level(level)), kLockOrder);
    pasta_scene::Touchable(tray, glm::vec2(kTapW, kTapH) / kTrayScale / platform::kReferencePixelsPerUnit);
    tray.GetComponent<platform::BoxCollider>()->offset =
        glm::vec2(-kTrayX, -(kTapY - kTrayY)) / kTrayScale / platform::kReferencePixelsPerUnit;
    tray.SetActive(false);
    oven.raw.emplace_back(&picture);
    kitchen.appetizerRaw.emplace_back(&tray);
  }

  // Locked until the street opens the garlic bread.
  station.SetActive(true);
}

}  // namespace kalvette
