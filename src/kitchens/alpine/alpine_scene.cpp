#include "kitchens/alpine/alpine_scene.h"

#include <span>
#include <string>

#include "appliances/cheese_melt.h"
#include "appliances/dessert_stand.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/group_scene_kit.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_plate_rules.h"
#include "kitchens/alpine/alpine_potato_oven.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_sausage_maker.h"
#include "kitchens/alpine/alpine_stations.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"

namespace kalvette {
namespace {

using namespace alpine;
using platform::Node;
using namespace group_scene;

using scene_kit::Child;
using scene_kit::Px;

std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  // The bundle arrives with the street's download; it is looked up each time.
  const std::shared_ptr<platform::SpriteSheet> art = scene_kit::LoadArt("bundles/alpine.kvb");
  return art ? art->Find(name) : nullptr;
}

constexpr group_scene::Art kArt{&Sprite};

using Parts = group_scene::KitchenParts<AlpineKitchenManager>;

// Seconds between the oven's ding and its skins on the plates.
constexpr double kOvenReadyPause = 0.35;

// Where each part lies on a plate, as the slab and the order bubble both draw
// it: the bun or the rosti in the middle, the sauerkraut heaped at the left,
// the sauces as zigzags across the top.
struct LayerLook {
  int id;
  const char* name;
  const char* sprite;
  glm::vec2 at;
  int order;
};
constexpr LayerLook kPlateLayers[] = {
    {kPretzelBun, "PretzelBun", "bunOnPlate", {4, 2}, kLayer},
    {kRosti, "Rosti", "rostiOnPlate", {4, 0}, kLayer},
    {kSausage, "Sausage", "sausageOnPlate", {4, -2}, kLayer + 1},
    {kSauerkraut, "Sauerkraut", "sauerkrautOnPlate", {-34, 8}, kLayer + 2},
    {kKetchup, "Ketchup", "ketchupOnPlate", {-6, -10}, kLayer + 3},
    {kMustard, "Mustard", "mustardOnPlate", {8, -6}, kLayer + 3},
    {kCurry, "Curry", "curryOnPlate", {20, -12}, kLayer + 3},
};
constexpr LayerLook kSkinsLayers[] = {
    {kPotatoSkins, "PotatoSkins", "skinsOnPlate", {0, 0}, kLayer},
    {kKetchup, "Ketchup", "ketchupOnSkins", {-16, -8}, kLayer + 1},
    {kMustard, "Mustard", "mustardOnSkins", {0, -12}, kLayer + 1},
    {kCurry, "Curry", "curryOnSkins", {16, -8}, kLayer + 1},
};

// Four serving slabs on the board, their plates set out from the stack beside them.
void BuildPlates(Parts& parts) {
  Node& stack = Child(parts.kitchen, "PlateChunk", At(510, 655));
  kArt.LevelPicture(parts.manager, stack, "plateStack_", kStation, ApplianceRow(kPlateLook));
  Touchable(stack, {100, 90});
  parts.manager.plateStack = platform::Ref(&stack);
  for (int id = 0; id < 4; ++id) {
    Node& plate = kArt.Place(parts.manager, parts.kitchen, "Plate " + std::to_string(id),
                             At(632 + 124 * static_cast<float>(id), 655), id, "slab", kFurniture);
    Touchable(plate, {120, 96});
    Node& dish = Child(plate, "Item", {0, 0, -0.02f});
    kArt.LevelPicture(parts.manager, dish, "plate_", kFood, ApplianceRow(kPlateLook));
    group_scene::Dish(parts.manager, dish);
    for (const LayerLook& l : kPlateLayers) kArt.Layer(dish, l.name, l.id, l.sprite, l.at, l.order);
    dish.SetActive(false);
    Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.plates.emplace_back(&plate);
  }
}

// One group of induction pans on its hob, with the hob's red and green lamps.
void BuildPans(Parts& parts, const char* group, float y, const char* stem, const char* panSprite, NodeList& pans,
               NodeList& locks, int row, platform::Ref<Node>& red, platform::Ref<Node>& green) {
  Node& hob = Child(parts.kitchen, std::string(group) + " Hob", At(288, y, -0.9f));
  kArt.Picture(hob, "hob", kFurniture);
  for (int i = 0; i < 4; ++i) {
    Node& pan =
        Child(parts.kitchen, std::string(group) + " Pan " + std::to_string(i), At(175 + 75 * static_cast<float>(i), y));
    kArt.LevelPicture(parts.manager, pan, panSprite, kStation, ApplianceRow(kBratwurstPans));
    auto& details = pan.AddComponent<FryingPanDetails>();
    details.ID = i;
    Node& food = Child(pan, std::string(stem) + "_Empty", {0, Px(2), -0.02f});
    kArt.Picture(food, "", kFood);
    Touchable(food, {70, 60});
    food.SetActive(false);
    Node& lock = LockedPlace(pan, "Lock", {0, 0, -0.05f}, kLock, 24);
    locks.emplace_back(&lock);
    pans.emplace_back(&pan);
    LockedStandInFor(hob, pan, Sprite(Level(panSprite, 0)), kStation, 24);
  }
  (void)row;
  Node& r = Child(hob, "Red Light", {Px(-150), Px(30), -0.02f});
  kArt.Picture(r, "lampRed", kStation + 1);
  red = platform::Ref(&r);
  Node& g = Child(hob, "Green Light", {Px(-150), Px(30), -0.03f});
  kArt.Picture(g, "lampGreen", kStation + 1);
  green = platform::Ref(&g);
}

// The sausage maker: its body, and three units along its front, each with
// its switch, its two lamps and the place its raw bratwurst comes out. Only
// the switches and the finished bratwursts take a touch.
void BuildSausageMaker(Parts& parts) {
  AlpineKitchenManager& m = parts.manager;
  Node& maker = Child(parts.kitchen, "Sausage Maker", At(72, 450));
  kArt.LevelPicture(m, maker, "sausageMaker_", kStation, ApplianceRow(kSausageMaker));
  m.sausageMaker = platform::Ref(&maker);
  auto& units = maker.AddComponent<SausageMaker>();
  units.sausageSprite = kArt.Levels("sausageRaw_");
  m.sausageMakerUnits = platform::Ref(&units);
  for (int k = 0; k < 2; ++k) {
    Node& roller = Child(maker, "Roller " + std::to_string(k), {0, Px(44), -0.01f});
    kArt.Picture(roller, k == 0 ? "makerRollerA" : "makerRollerB", kStation + 1);
    roller.SetActive(k == 0);
    units.roller[static_cast<std::size_t>(k)] = platform::Ref(&roller);
  }
  for (int i = 0; i < SausageMaker::kUnits; ++i) {
    const std::string number = std::to_string(i + 1);
    const float x = Px(-34 + 34 * static_cast<float>(i));
    SausageMakerUnit& unit = units.sausageUnit[static_cast<std::size_t>(i)];
    Node& body = Child(maker, "Unit " + number, {x, 0, -0.01f});
    unit.sausageMaker = platform::Ref(&body);
    Node& off = Child(body, "Switch Off", {0, -Px(62), -0.01f});
    kArt.Picture(off, "makerSwitchOff", kStation + 1);
    unit.sausageMakerSwitchOFF = platform::Ref(&off);
    Node& on = Child(body, "Switch On", {0, -Px(62), -0.01f});
    kArt.Picture(on, "makerSwitchOn", kStation + 1);
    on.SetActive(false);
    unit.sausageMakerSwitchON = platform::Ref(&on);
    Node& area = Child(body, "Switch_" + number, {0, -Px(62), -0.03f});
    Touchable(area, {32, 36});
    unit.sausageSwitchCollider = platform::Ref(&area);
    Node& green = Child(body, "Green Lamp", {0, -Px(38), -0.01f});
    kArt.Picture(green, "lampGreen", kStation + 1).node().SetLocalScale(glm::vec3(0.6f));
    unit.greenlight = platform::Ref(&green);
    Node& red = Child(body, "Red Lamp", {0, -Px(38), -0.02f});
    kArt.Picture(red, "lampRed", kStation + 1).node().SetLocalScale(glm::vec3(0.6f));
    red.SetActive(false);
    unit.redLight = platform::Ref(&red);
    // A finished link lies across the maker's front, one row per unit.
    Node& raw = Child(maker, "SausageRaw_" + number, {0, Px(16 - 22 * static_cast<float>(i)), -0.05f});
    kArt.Picture(raw, "sausageRaw_0", kFood + 2);
    raw.SetLocalScale(glm::vec3(0.85f));
    Touchable(raw, {76, 26});
    raw.SetActive(false);
    unit.sausage = platform::Ref(&raw);
  }
}

void BuildCooking(Parts& parts) {
  AlpineKitchenManager& m = parts.manager;
  BuildPans(parts, "Bratwurst", 455, "Sausage", "fryPan_", m.fryingPan, m.fryingPanLock, kBratwurstPans,
            m.redLightForBratwurstPan, m.greenLightForBratwurstPan);
  BuildPans(parts, "Rosti", 560, "Rosti", "rostiPan_", m.rostiPan, m.rostiPanLock, kRostiPans, m.redLightForRostiPan,
            m.greenLightForRostiPan);
  // Cheese laid on a cooked rosti melts into it in its pan.
  for (auto& ref : m.rostiPan) {
    Node& pan = *ref;
    Node& slice = Child(pan, "Melting Cheese", {0, Px(4), -0.04f});
    kArt.Picture(slice, "cheeseMelting", kFood + 1);
    slice.SetActive(false);
    pan.AddComponent<CheeseMelt>().cheese = platform::Ref(&slice);
  }
  BuildSausageMaker(parts);
  Node& cooker = Child(parts.kitchen, "Sausage Maker Auto", At(72, 450));
  kArt.Picture(cooker, "sausageMakerAuto", kStation);
  Touchable(cooker, {110, 110});
  cooker.name = "Sausage Maker";
  cooker.SetActive(false);
  m.autoCooker = platform::Ref(&cooker);
  for (int level = 0; level < 4; ++level) {
    Node& tray = Child(parts.kitchen, Level("RostiTray_", level), At(72, 565));
    kArt.Picture(tray, Level("rostiTray_", level), kStation);
    Touchable(tray, {110, 90});
    tray.SetActive(false);
    m.rosti.emplace_back(&tray);
  }
  m.sausageSpritesRaw = kArt.Levels("sausageRaw_");
  m.sausageSpritesCooked = kArt.Levels("sausageCooked_");
  m.sausageSpritesBurnt = kArt.Levels("sausageBurnt_");
  m.rostiSpritesRaw = kArt.Levels("rostiRaw_");
  m.rostiSpritesCooked = kArt.Levels("rostiCooked_");
  m.rostiSpritesBurnt = kArt.Levels("rostiBurnt_");
  m.rostiSpritesReady = kArt.Levels("rostiReady_");
}

// The buns' basket, the sauce bottles and the sauerkraut crock along the back
// of the board; a touch copies a portion.
void BuildSources(Parts& parts) {
  struct Tub {
    NodeList AlpineKitchenManager::* list;
    const char* name;
    int id;
    const char* sprite;
    float x;
    glm::vec2 touch;
  };
  const Tub tubs[] = {
      {&AlpineKitchenManager::pretzelBun, "PretzelBun_", kPretzelBun, "bunBasket_", 500, {90, 70}},
      {&AlpineKitchenManager::ketchup, "Ketchup_", kKetchup, "ketchupBottle_", 578, {56, 90}},
      {&AlpineKitchenManager::mustard, "Mustard_", kMustard, "mustardBottle_", 640, {56, 90}},
      {&AlpineKitchenManager::curry, "Curry sauce_", kCurry, "curryBottle_", 702, {56, 90}},
      {&AlpineKitchenManager::sauerkraut, "Sauerkraut_", kSauerkraut, "sauerkrautCrock_", 782, {80, 80}},
      {&AlpineKitchenManager::cheese, "Emmental cheese_", kCheese, "cheeseBoard_", 870, {86, 70}},
  };
  for (const Tub& t : tubs)
    kArt.Tubs(parts.kitchen, parts.manager.*t.list, t.name, t.id, t.sprite, At(t.x, 455), t.touch, kStation);
}

// The schorle glass and the fondue pot stand on the counter; a touch hands a
// copy and they stay where they are.
void BuildCounterItems(Parts& parts) {
  struct Item {
    NodeList AlpineKitchenManager::* list;
    const char* name;
    int product;
    int row;
    const char* sprite;
    int* xp;
    float x;
  };
  const Item items[] = {
      {&AlpineKitchenManager::schorle, "Schorle_", kSho, kSchorleRow, "schorle_", &Products::SchorleXP, 975},
      {&AlpineKitchenManager::fondue, "Chocolate fondue_", kFon, kFondueRow, "fondue_", &Products::CocolateFondueXP,
       1070},
  };
  for (const Item& it : items) {
    for (int level = 0; level < 4; ++level) {
      Node& item = Child(parts.kitchen, Level(it.name, level), At(it.x, 455));
      kArt.Picture(item, Level(it.sprite, level), kStation);
      Touchable(item, {80, 90});
      auto& product = item.AddComponent<ProductDetails>();
      product.ID = it.product;
      product.price = rows::PriceAtStored(rows::Product(it.row, kCity));
      product.XP = *it.xp;
      item.SetActive(false);
      (parts.manager.*it.list).emplace_back(&item);
    }
  }
}

// The potato oven: the body the player taps and its four plates beside it.
void BuildOven(Parts& parts) {
  Node& oven = Child(parts.kitchen, "Potato Oven", At(515, 555));
  kArt.LevelPicture(parts.manager, oven, "potatoOven_", kStation, ApplianceRow(kPotatoOven));
  Touchable(oven, {120, 100});
  auto& cooker = oven.AddComponent<PlateBatchCooker>();
  cooker.ingredient = kPotatoSkins;
  cooker.applianceRow = kPotatoOven;
  cooker.city = kCity;
  cooker.startSound = SoundState::SFX_OVEN;
  cooker.readySound = SoundState::SFX_ITEM_READY;
  Node& light = Child(oven, "Busy", {Px(40), Px(34), -0.02f});
  kArt.Picture(light, "ovenGlow", kStation + 1);
  light.SetActive(false);
  cooker.busyLight = platform::Ref(&light);
  // The oven dings as the bake ends and lays its skins out a moment later.
  cooker.readyPause = kOvenReadyPause;
  auto& look = oven.AddComponent<PotatoOven>();
  look.cooker = platform::Ref(&cooker);
  look.ovenGlow = platform::Ref(&light);
  for (int i = 0; i < 3; ++i) {
    // Along the top of the oven, left of the glow.
    Node& lamp = Child(oven, "Oven Lamp " + std::to_string(i), {Px(-38 + 19 * static_cast<float>(i)), Px(36), -0.03f});
    kArt.Picture(lamp, "lampRed", kStation + 2).node().SetLocalScale(glm::vec3(0.7f));
    lamp.SetActive(false);
    look.ovenLights[static_cast<std::size_t>(i)] = platform::Ref(&lamp);
  }
  cooker.onStarted = [&look] { look.Baking(); };
  cooker.onReady = [&look] { look.Dark(); };
  for (int i = 0; i < 4; ++i) {
    Node& slot = kArt.Place(parts.manager, parts.kitchen, "Potato Oven Slot " + std::to_string(i),
                            At(612 + 74 * static_cast<float>(i), 560), 4 + i, "slotSpot", kFurniture);
    Node& dish = Child(slot, "PotatoPlate", {0, 0, -0.02f});
    kArt.Picture(dish, "potatoPlate", kFood);
    Touchable(dish, {72, 64});
    group_scene::Dish(parts.manager, dish);
    for (const LayerLook& l : kSkinsLayers) kArt.Layer(dish, l.name, l.id, l.sprite, l.at, l.order);
    dish.SetActive(false);
    slot.SetActive(false);
    cooker.plates.emplace_back(&dish);
  }
  parts.manager.potatoOvenManager = platform::Ref(&cooker);
  parts.manager.potatoOven = platform::Ref(&oven);
}

// The cake stand: two rows of four slices of black forest cake.
void BuildCakeStand(Parts& parts) {
  static constexpr group_scene::DessertStandLook kLook{
      "Cake", "Black Forest", "cakeStand", {170, 80}, "blackForest_", "slotSpot", -54, 36, 12, -10};
  kArt.DessertStand(parts.kitchen, 1030, 560, AlpineBlackForestCake(), kLook, kStation, kFood);
}

void BuildBin(Parts& parts) {
  parts.manager.dustbin =
      platform::Ref(&kArt.Bin(parts.kitchen, At(1200, 645), {90, 110}, "binClosed", "binOpen", kStation));
}

// A product as the order bubble shows it: a plate with its parts, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.front() < 0) {
    kArt.Picture(icon, id == kSho ? "schorle_0" : id == kFon ? "fondue_0" : "blackForest_0", kFood);
    return;
  }
  const bool skins = MadeOn(recipe.front()) == Place::potatoPlate;
  kArt.Picture(icon, skins ? "potatoPlate" : "plate_0", kFood);
  for (int part : recipe) {
    for (const LayerLook& l :
         skins ? std::span<const LayerLook>(kSkinsLayers) : std::span<const LayerLook>(kPlateLayers)) {
      if (l.id != part) continue;
      Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(l.at.x), -Px(l.at.y), -0.01f});
      kArt.Picture(layer, l.sprite, l.order);
    }
  }
}

void BuildCounter(Parts& parts) {
  // The places stand where the first street's do.
  kArt.Counter(parts.kitchen, parts.manager, "coinPile", kCoin, kFirstProduct, ProductIngredients(), DressDish);
}

// The chalet, its awning, counter and worktop come from the street's sheet
// through the level's backdrop; the kitchen adds what catches stray touches.
void BuildChalet(Parts& parts) { scene_kit::CatchAll(parts.kitchen, kCatchAllZ); }

}  // namespace

void BuildAlpineKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = group_scene::Controller<AlpineKitchenManager>(kitchen, "Alpine");
  if (!manager) return;
  Parts parts{scene, kitchen, *manager};
  BuildChalet(parts);
  BuildPlates(parts);
  BuildCooking(parts);
  BuildSources(parts);
  BuildCounterItems(parts);
  BuildOven(parts);
  BuildCakeStand(parts);
  BuildBin(parts);
  BuildCounter(parts);
}

}  // namespace kalvette
