// The pizza kitchen put together: four slabs on the work top, the trays in
// front, four ovens along the right, the bin, and the box behind everything
// that catches a drop on nothing.

#include "kitchens/pizza/pizza_scene.h"

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/product_mover.h"
#include "kitchen/street.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_clips.h"
#include "shell/sound_manager.h"

namespace kalvette {
namespace pizza_scene {

using namespace pizza_ids;

// Drawing orders climb from the one passed in: the item takes order, its groups order + 1 and the
// toppings order + 2 to order + 5. Called with kPizza (7), the holder fills 7 to 12, and whatever
// must cover a pizza has to be drawn above 12.
platform::Node& PizzaHolder(PizzaSceneParts& parts, platform::Node& parent, int order) {
  static constexpr const char* kGroups[] = {"Round", "Square", "Triangle"};
  static constexpr const char* kLayers[] = {"Cheese", "Olives", "Pepperoni", "Jalapeno"};
  platform::Node& item = Child(parent, "Item", {0, 0, -0.02f});
  Picture(item, nullptr, order);
  auto& made = item.AddComponent<ProductManager>();
  made.item = platform::Ref(&item);
  made.rules = parts.manager.street().Plates();
  // The plate rules find a group by its child index, so the groups must be the item's first
  // children and stand in kBases order: a triangle, id 9, has shape index 9 - 7 = 2 and is looked
  // up as Child(2).
  for (int g = 0; g < 3; ++g) {
    platform::Node& group = Child(item, kGroups[g], {0, 0, -0.001f});
    Picture(group, nullptr, order + 1);
    group.AddComponent<IngredientDetails>().ID = kBases[g];
    for (int l = 0; l < 4; ++l) {
      // Each topping lies a little nearer than the one before, from -0.002 for cheese to -0.005
      // for jalapenos.
      platform::Node& layer = Child(group, kLayers[l], {0, 0, -0.001f * static_cast<float>(l + 2)});
      Picture(layer, nullptr, order + 2 + l);
      // Toppings are found by this id and not by position; without it a placed topping would never
      // be shown.
      layer.AddComponent<IngredientDetails>().ID = kToppings[l];
      // Hidden on its own as well as through its group, so that showing the group for a new base
      // does not bring up toppings nobody added.
      layer.SetActive(false);
    }
    group.SetActive(false);
  }
  item.SetActive(false);
  return item;
}

namespace {

enum Order : int { kFurniture = 2, kHiddenPiece = 3, kTray = 5, kSlab = 6, kPizza = 7, kOven = 4, kLock = 14 };

// A warm shimmer over a slab whose pizza is baked and waiting for its customer.
void SlabGlow(PizzaSceneParts& parts, platform::Node& slab) {
  // Order 13 puts the glow above the topmost topping (12) and below a lock (14).
  auto& glow = scene_kit::Effect(slab, "Plate Glow", {0, 0, -0.1f}, kPizza + 6);
  glow.playOnAwake = true;
  glow.rateOverTime = 16;
  glow.startLifetime = {0.6f, 1.0f};
  glow.startSpeed = {0.1f, 0.3f};
  glow.startSize = {0.15f, 0.3f};
  glow.startColor = {platform::Color{1, 0.78f, 0.25f, 1}, platform::Color{1, 0.95f, 0.6f, 1}};
  glow.spread = 180;
  glow.radius = 0.9f;
  // The sparks fade in over the first 30% of their life and fade out by its end, so none pops into
  // or out of view.
  glow.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.3f, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
  parts.manager.plateParticleObject.emplace_back(&glow.node());
}

constexpr int kSlabs = 4, kOvens = 4, kLevels = 4;
// Slab centres run from x = 306 to 306 + 3 * 146 = 744, which leaves the first oven, at 884, clear
// of the last slab.
constexpr float kSlabY = 505, kFirstSlabX = 306, kSlabDx = 146, kSlabScale = 0.92f;
constexpr float kWorkTopX = 530, kWorkTopStretch = 0.79f;
constexpr float kOvenY = 470, kFirstOvenX = 884, kOvenDx = 100;
constexpr float kOvenScale = 0.88f;
constexpr float kTrayY = 658, kFirstTrayX = 290, kTrayDx = 112, kTrayScale = 0.92f;

void BuildSlabs(PizzaSceneParts& parts) {
  // Depth -0.9 lies just behind the slabs' default of -1.
  platform::Node& top = Child(parts.kitchen, "Work Top", At(kWorkTopX, kSlabY, -0.9f));
  top.SetLocalScale({kWorkTopStretch, 1, 1});
  Picture(top, parts.Sprite("workTop"), kFurniture);
  for (int id = 0; id < kSlabs; ++id) {
    platform::Node& slab =
        Child(parts.kitchen, "Plate" + std::to_string(id), At(kFirstSlabX + kSlabDx * static_cast<float>(id), kSlabY));
    slab.SetLocalScale({kSlabScale, kSlabScale, 1});
    Picture(slab, parts.Sprite("slab"), kSlab);
    Touchable(slab, {Px(150), Px(120)});
    auto& details = slab.AddComponent<PlateDetails>();
    details.ID = id;
    details.isEmpty = true;
    details.isUnlocked = true;  // the slabs in use are bounded by the row's capacity
    PizzaHolder(parts, slab, kPizza);
    platform::Node& lock = LockedPlace(slab, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    SlabGlow(parts, slab);
    // The locks, glows and slabs are each appended once per turn of this loop, so the same index
    // in the three lists means the same slab, and it equals the ID in PlateDetails. An early exit
    // between these lines would shift the lists apart.
    parts.manager.slab.emplace_back(&slab);
  }
}

void BuildOvens(PizzaSceneParts& parts) {
  for (int id = 0; id < kOvens; ++id) {
    platform::Node& slot = Child(parts.kitchen, "Oven_Slot" + std::to_string(id),
                                 At(kFirstOvenX + kOvenDx * static_cast<float>(id), kOvenY));
    slot.SetLocalScale(glm::vec3(kOvenScale));
    Picture(slot, parts.Sprite("oven"), kOven);
    Touchable(slot, {Px(104), Px(120)});
    auto& oven = slot.AddComponent<PizzaOven>();
    oven.ID = id;
    // The component starts switched off; enabling it is not this builder's job.
    oven.SetEnabled(false);
    platform::Node& item = PizzaHolder(parts, slot, kPizza);
    item.SetLocalPosition({0, Px(6), -0.02f});
    // This scale multiplies the slot's own 0.88, so a pizza in an oven is drawn at about 0.55 of
    // full size, against 0.92 on a slab.
    item.SetLocalScale(glm::vec3(0.62f));
    Touchable(item, {Px(150), Px(130)});
    // Touchable has just given the item its box, which is why the result is used without a null
    // check. The box keeps its size but takes no touches until it is enabled.
    item.GetComponent<platform::BoxCollider>()->SetEnabled(false);
    platform::Node& door = Child(slot, "CloseDoor", {0, Px(6), -0.08f});
    // Order 14 covers the whole pizza behind the door, whose layers end at 12; the lamp, at 15,
    // still shows over the closed door.
    Picture(door, parts.Sprite("ovenDoor"), kPizza + 7);
    door.SetActive(false);
    oven.closeDoor = platform::Ref(&door);
    oven.openDoor = platform::Ref(&Child(slot, "OpenDoor"));
    AddOvenEffects(oven, parts.Sprite("ovenDoor"), door.LocalPosition(), kPizza + 7);
    platform::Node& lamp = Child(slot, "Light", {Px(36), Px(-52), -0.1f});
    // The lamp has no picture yet: the red and green ones are handed to the manager once the loop
    // is done.
    Picture(lamp, nullptr, kPizza + 8);
    lamp.SetActive(false);
    oven.light = platform::Ref(&lamp);
    platform::Node& lock = LockedPlace(slot, "Locked", {0, 0, -0.12f}, kLock);
    parts.manager.ovenLock.emplace_back(&lock);
    // Ovens and their locks are appended in step, so index, slot number and oven.ID agree.
    parts.manager.pizzaOven.emplace_back(&oven);
  }
  parts.manager.redlightSprite = parts.Sprite("redLight");
  parts.manager.greenlightSprite = parts.Sprite("greenLight");
}

// One tray kind. The pointers to members name the manager's lists this row fills, so a single loop
// can build every kind.
struct TrayRow {
  int ingredient;
  const char* art;  // the tray's look per level
  NodeList PizzaKitchenManager::* trays;
  NodeList PizzaKitchenManager::* pieces;  // none for a base: a tap lays it
};

// Row order is also the order on screen, left to right: cheese, the fourth row, lands at x = 290 +
// 3 * 112 = 626. The art prefix gets the level appended, as in "cheeseTray_2".
const TrayRow kTrays[] = {
    {kRound, "roundTray_", &PizzaKitchenManager::roundPizzaBase, nullptr},
    {kSquare, "squareTray_", &PizzaKitchenManager::suqarePizzaBase, nullptr},
    {kTriangle, "triangleTray_", &PizzaKitchenManager::trianglePizzaBase, nullptr},
    {kCheese, "cheeseTray_", &PizzaKitchenManager::pizzaCheese, &PizzaKitchenManager::cheesePiece},
    {kOlive, "oliveTray_", &PizzaKitchenManager::pizzaOlive, &PizzaKitchenManager::olivePiece},
    {kPepperoni, "pepperoniTray_", &PizzaKitchenManager::pizzaPepperoni, &PizzaKitchenManager::pepperoniPiece},
    {kJalapeno, "jalapenoTray_", &PizzaKitchenManager::pizzaJalapeno, &PizzaKitchenManager::jalapenoPiece},
};

void BuildTrays(PizzaSceneParts& parts) {
  float x = kFirstTrayX;
  for (const TrayRow& row : kTrays) {
    platform::Node& group = Child(parts.kitchen, std::string(row.art) + "group", At(x, kTrayY));
    group.SetLocalScale({kTrayScale, kTrayScale, 1});
    x += kTrayDx;
    // The four looks of a tray share one spot, all hidden. They are appended in level order, so an
    // index into the list is the upgrade level.
    for (int level = 0; level < kLevels; ++level) {
      platform::Node& tray = Child(group, PizzaTrayName(row.ingredient, level), {0, 0, -0.05f});
      Picture(tray, parts.Sprite(row.art + std::to_string(level)), kTray);
      Touchable(tray, {Px(116), Px(96)});
      tray.AddComponent<IngredientDetails>().ID = row.ingredient;
      tray.SetActive(false);
      (parts.manager.*row.trays).emplace_back(&tray);
      // Bases stop here; going on would dereference a null list pointer below.
      if (!row.pieces) continue;
      // The pinch a touch copies lies under its tray, drawn as it lies on a pizza.
      platform::Node& piece = Child(group, PizzaTrayName(row.ingredient, level), {0, 0, 0.05f});
      Picture(piece, parts.Sprite(PizzaPartPicture(kRound, row.ingredient, PizzaLook::raw, level)), kHiddenPiece);
      piece.SetLocalScale(glm::vec3(0.7f));
      piece.AddComponent<IngredientDetails>().ID = row.ingredient;
      piece.SetActive(false);  // only its copies are seen
      (parts.manager.*row.pieces).emplace_back(&piece);
    }
  }
}

void BuildBin(PizzaSceneParts& parts) {
  platform::Node& bin = Child(parts.kitchen, "DustBin", At(1222, kTrayY));
  bin.SetLocalScale(glm::vec3(0.85f));
  Picture(bin, parts.Sprite("dustbin"), kTray);
  Touchable(bin, {Px(100), Px(100)});
  // The lid's two states are bare nodes, with only the closed one active at the start.
  Child(bin, "close");
  Child(bin, "open").SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

}  // namespace
}  // namespace pizza_scene

// The result is kept even when it is null, so a failed load is not tried again. A bundle that is
// not found gives null without a message, while one that is found but cannot be read is logged.
// Sprite lookups through PizzaSceneParts then return null.
std::shared_ptr<platform::SpriteSheet> PizzaArt() {
  static std::shared_ptr<platform::SpriteSheet> sheet = [] {
    std::shared_ptr<platform::SpriteSheet> loaded;
    if (auto path = platform::Resources::Find("bundles/pizza.kvb")) {
      std::string error;
      loaded = platform::SpriteSheet::Load(path->string(), &error);
      if (!loaded) platform::LogError("The pizza kitchen's art could not be read: {}", error);
    }
    return loaded;
  }();
  return sheet;
}

// The manager must already sit on the kitchen node; without it nothing is built. The builders
// append to the manager's lists, so a second run on the same kitchen would add a second set of
// everything.
void BuildPizzaKitchen(platform::Scene& scene, platform::Node& kitchen) {
  using namespace pizza_scene;
  auto* manager = kitchen.GetComponent<PizzaKitchenManager>();
  if (!manager) {
    platform::LogError("The pizza kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  PizzaSceneParts parts{scene, kitchen, *manager, PizzaArt()};
  auto art = parts.art;
  // The lambda captures its own shared pointer to the sheet because parts ends with this function;
  // capturing parts by reference would leave the manager with a dangling one.
  manager->pictures = [art](std::string_view name) { return art ? art->Find(name) : nullptr; };
  BuildSlabs(parts);
  BuildOvens(parts);
  BuildTrays(parts);
  BuildBin(parts);
  BuildTeaUrn(parts);
  BuildWingFryer(parts);
  BuildTruffleStand(parts);
  BuildPizzaCounter(parts);
  // At -0.1 the box lies behind the stations at -1 and the work top at -0.9.
  scene_kit::CatchAll(parts.kitchen, -0.1f);
}

}  // namespace kalvette
