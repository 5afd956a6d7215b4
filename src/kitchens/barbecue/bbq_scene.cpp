#include "kitchens/barbecue/bbq_scene.h"

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/product_mover.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_plate_rules.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_stations.h"
#include "level/in_game_state_view.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/sprite_bands.h"
#include "platform/sprite_renderer.h"
#include "startup/upgrade_manager.h"

namespace kalvette {
namespace {

using namespace bbq;
using platform::Node;

constexpr float kStationZ = -1.0f, kCatchAllZ = -0.1f;
enum Order : int { kBack = 0, kFurniture = 2, kStation = 4, kFood = 6, kLayer = 7, kLock = 12, kCoin = 6 };

using scene_kit::Child;
using scene_kit::Px;

std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  static const std::shared_ptr<platform::SpriteSheet> art = scene_kit::LoadArt("bundles/barbecue.kvb");
  return art ? art->Find(name) : nullptr;
}

glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }

platform::SpriteRenderer& Picture(Node& node, std::string_view sprite, int order) {
  return scene_kit::Picture(node, sprite.empty() ? nullptr : Sprite(sprite), order);
}

void Touchable(Node& node, glm::vec2 pixels) { scene_kit::Touchable(node, {Px(pixels.x), Px(pixels.y)}); }

std::string Level(std::string_view stem, int level) { return std::string(stem) + std::to_string(level); }

// A station's four looks, one per upgrade level.
SpriteList Levels(std::string_view stem) {
  SpriteList list;
  for (int level = 0; level < 4; ++level) list.push_back(Sprite(Level(stem, level)));
  return list;
}

struct Parts {
  platform::Scene& scene;
  Node& kitchen;
  BBQKitchenManager& manager;
};

// A layer of a dish: hidden until its ingredient is put on.
// Where the root beer served with a mac and cheese stands: beside the skillet
// rather than behind it, its foot level with the skillet's so the pair reads as
// one row in the bubble, not a mug pushed up into its corner.
constexpr glm::vec2 kDrinkBeside{56, 2};  // clear of the skillet's rim
// Where each part lies on a main plate, as the counter and the order bubble
// both draw it: the bread leans behind the chop and the cob lies beside it,
// all inside the plate's well rather than out on its rim.
constexpr glm::vec2 kChopOnPlate{-10, -4};
constexpr glm::vec2 kBreadOnPlate{-22, -8};
constexpr glm::vec2 kSideOnPlate{26, 4};

void Layer(Node& dish, const char* name, int id, std::string_view sprite, glm::vec2 offset, int order) {
  Node& part = Child(dish, name, {Px(offset.x), -Px(offset.y), -0.001f * static_cast<float>(order)});
  Picture(part, sprite, order);
  part.AddComponent<IngredientDetails>().ID = id;
  part.SetActive(false);
}

ProductManager& Dish(Parts& parts, Node& dish) {
  auto& manager = dish.AddComponent<ProductManager>();
  manager.item = platform::Ref(&dish);
  manager.rules = parts.manager.street().Plates();
  return manager;
}

Node& Place(Parts& parts, Node& parent, const std::string& name, glm::vec3 at, int id, std::string_view spot) {
  Node& place = Child(parent, name, at);
  Picture(place, spot, kFurniture);
  auto& details = place.AddComponent<PlateDetails>();
  details.ID = id;
  details.isEmpty = true;
  details.isUnlocked = true;
  parts.manager.slab.emplace_back(&place);
  return place;
}

// Four main plates on the board, set out from the stack beside them.
void BuildPlates(Parts& parts) {
  Node& stack = Child(parts.kitchen, "PorkChopsPlatesChunk", At(182, 640));
  parts.manager.levelLooks.push_back(
      {platform::Ref(&Picture(stack, "plateStack_0", kStation)), ApplianceRow(kPlates), Levels("plateStack_")});
  Touchable(stack, {110, 90});
  parts.manager.mainPlate = platform::Ref(&stack);
  for (int id = 0; id < 4; ++id) {
    Node& plate = Place(parts, parts.kitchen, "Chop plate " + std::to_string(id),
                        At(312 + 124 * static_cast<float>(id), 640), id, "plateSpot");
    Touchable(plate, {124, 96});
    Node& dish = Child(plate, "Item", {0, 0, -0.02f});
    parts.manager.levelLooks.push_back(
        {platform::Ref(&Picture(dish, "plate_0", kFood)), ApplianceRow(kPlateLook), Levels("plate_")});
    Dish(parts, dish);
    Layer(dish, "PorkChops", kPorkChop, "chopOnPlate", kChopOnPlate, kLayer + 1);
    Layer(dish, "GrilledCorn", kGrilledCorn, "cornOnPlate", kSideOnPlate, kLayer + 2);
    Layer(dish, "GrilledZucchini", kZucchini, "zucchiniOnPlate", kSideOnPlate, kLayer + 2);
    Layer(dish, "Bread", kBread, "breadOnPlate", kBreadOnPlate, kLayer);
    dish.SetActive(false);
    Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.mainPlates.emplace_back(&plate);
  }
}

// Two side trays with four hollows, always ready at their base price.
void BuildTrays(Parts& parts) {
  for (int i = 0; i < 2; ++i) {
    Node& tray = Place(parts, parts.kitchen, "Side Tray " + std::to_string(i),
                       At(830 + 150 * static_cast<float>(i), 640), 4 + i, "");
    Touchable(tray, {140, 100});
    Node& dish = Child(tray, "Item", {0, 0, -0.02f});
    parts.manager.levelLooks.push_back(
        {platform::Ref(&Picture(dish, "sideTray_0", kFood)), ApplianceRow(kSideTrays), Levels("sideTray_")});
    Dish(parts, dish);
    Layer(dish, "MashedPotato", kMashedPotato, "mashOnTray", {-30, -14}, kLayer);
    Layer(dish, "HushPuppies", kHushPuppies, "hushOnTray", {30, -14}, kLayer);
    Layer(dish, "BakedBeans", kBakedBeans, "beansOnTray", {-30, 16}, kLayer);
    Layer(dish, "Bread", kBread, "breadOnTray", {30, 16}, kLayer);
    Node& lock = LockedPlace(tray, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.trayLock.emplace_back(&lock);
    parts.manager.tray.emplace_back(&tray);
  }
}

// The grill: five pans over the coals, the raw chops beside them.
void BuildGrill(Parts& parts) {
  Node& grill = Child(parts.kitchen, "Grill", At(250, 455, -0.9f));
  Picture(grill, "grillBody", kFurniture);
  for (int i = 0; i < 5; ++i) {
    Node& pan = Child(parts.kitchen, "Grill Pan " + std::to_string(i), At(100 + 75 * static_cast<float>(i), 447));
    parts.manager.levelLooks.push_back(
        {platform::Ref(&Picture(pan, "grillPan_0", kStation)), ApplianceRow(kGrillPans), Levels("grillPan_")});
    auto& details = pan.AddComponent<FryingPanDetails>();
    details.ID = i;
    Node& chop = Child(pan, "PorkChops_Empty", {0, Px(4), -0.02f});
    Picture(chop, "chopRaw_0", kFood);
    Touchable(chop, {70, 60});
    chop.SetActive(false);
    Node& lock = LockedPlace(pan, "Lock", {0, 0, -0.05f}, kLock, 24);
    parts.manager.fryingPanLock.emplace_back(&lock);
    parts.manager.fryingPan.emplace_back(&pan);
    // A pan past the grill's level stays hidden: its place shows it locked.
    LockedStandInFor(grill, pan, Sprite("grillPan_0"), kStation, 24);
  }
  for (int level = 0; level < 4; ++level) {
    Node& raw = Child(parts.kitchen, Level("PorkChopsRaw_", level), At(70, 640));
    Picture(raw, Level("rawChops_", level), kStation);
    Touchable(raw, {120, 90});
    raw.SetActive(false);
    parts.manager.rawChops.emplace_back(&raw);
  }
  parts.manager.porkChopsSpritesRaw = Levels("chopRaw_");
  parts.manager.porkChopsSpritesCooked = Levels("chopCooked_");
  parts.manager.porkChopsSpritesBurnt = Levels("chopBurnt_");
  parts.manager.rootBeerDeliverySprite = Levels("mugFull_");
}

// The tubs of sides along the back counter; a touch copies a portion.
void BuildTubs(Parts& parts) {
  struct Tub {
    NodeList BBQKitchenManager::* list;
    const char* name;
    int id;
    const char* sprite;
    float x, y;
  };
  const Tub tubs[] = {
      {&BBQKitchenManager::mashedPotato, "MashedPotato_", kMashedPotato, "mashTub", 520, 450},
      {&BBQKitchenManager::hushPuppies, "HushPuppies_", kHushPuppies, "hushTub", 605, 450},
      {&BBQKitchenManager::bakedBeans, "BakedBeans_", kBakedBeans, "beansTub", 690, 450},
      {&BBQKitchenManager::bread, "Bread_", kBread, "breadBasket", 775, 450},
      {&BBQKitchenManager::grilledCorn, "GrilledCorn_", kGrilledCorn, "cornTub", 860, 450},
      {&BBQKitchenManager::grilledZuchhini, "GrilledZucchini_", kZucchini, "zucchiniTub", 945, 450},
  };
  for (const Tub& t : tubs) {
    for (int level = 0; level < 4; ++level) {
      Node& tub = Child(parts.kitchen, Level(t.name, level), At(t.x, t.y));
      Picture(tub, Level(std::string(t.sprite) + "_", level), kStation);
      Touchable(tub, {92, 70});
      tub.AddComponent<IngredientDetails>().ID = t.id;
      tub.SetActive(false);
      (parts.manager.*t.list).emplace_back(&tub);
    }
  }
}

// The merchandise shelf by the counter's right end.
void BuildShelf(Parts& parts) {
  Node& shelf = Child(parts.kitchen, "Shelf", At(1200, 490, -0.9f));
  Picture(shelf, "shelf", kFurniture);
  struct Item {
    NodeList BBQKitchenManager::* list;
    const char* name;
    int product;
    int row;
    const char* sprite;
    int* xp;
    float y;
  };
  const Item items[] = {
      {&BBQKitchenManager::cottonCandy, "CottonCandy_", kCottonCandyItem, kCottonCandy, "cottonCandy",
       &Products::bbqcottonCandyXP, 420},
      {&BBQKitchenManager::lollipop, "Lollipop_", kLollipopItem, kLollipop, "lollipop", &Products::bbqLollipopXP, 470},
      {&BBQKitchenManager::mugs, "Mug_", kMugItem, kMug, "mug", &Products::bbqMugXP, 520},
      {&BBQKitchenManager::caps, "Cap_", kCapItem, kCap, "cap", &Products::bbqcapXP, 570},
  };
  for (const Item& it : items) {
    for (int level = 0; level < 4; ++level) {
      Node& item = Child(parts.kitchen, Level(it.name, level), At(1200, it.y));
      Picture(item, Level(std::string(it.sprite) + "_", level), kStation);
      Touchable(item, {80, 46});
      auto& product = item.AddComponent<ProductDetails>();
      product.ID = it.product;
      const ProductUpgrade* row = rows::Product(it.row, kCity);
      product.price = rows::PriceAtStored(row);
      product.XP = *it.xp;
      item.SetActive(false);
      (parts.manager.*it.list).emplace_back(&item);
    }
  }
}

// The mugs stand on the tap's drip tray under its spouts, empty or full on
// the same line.
constexpr float kMugDrop = 27;

void BuildRootBeer(Parts& parts) {
  static const RootBeerFilling filling;
  Node& body = Child(parts.kitchen, "Root Beer Tap", At(1060, 450));
  parts.manager.levelLooks.push_back(
      {platform::Ref(&Picture(body, "rootBeerTap_0", kStation)), ApplianceRow(kRootBeerTaps), Levels("rootBeerTap_")});
  auto& taps = body.AddComponent<BeverageManager>();
  taps.filling = &filling;
  for (int level = 0; level < 4; ++level)
    taps.colaSprites.push_back({{Sprite("mugEmpty"), Sprite(Level("mugFull_", level))}});
  for (int spout = 0; spout < 4; ++spout) {
    Node& stand =
        Child(body, "Spout" + std::to_string(spout), {Px(-45 + 30 * static_cast<float>(spout)), -Px(kMugDrop), -0.05f});
    Node& cup = Child(stand, "Root Beer Mug", {0, 0, -0.01f});
    auto& picture = Picture(cup, "mugEmpty", kFood);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    cup.AddComponent<IngredientDetails>().ID = kRootBeer;
    Touchable(cup, {34, 48});
    Node& drop = Child(stand, "Pour", {0, Px(24), -0.02f});
    auto& stream = drop.AddComponent<platform::ParticleSystem>();
    stream.sortingOrder = kFood + 1;
    stream.rateOverTime = 20;
    stream.startLifetime = {0.2f, 0.3f};
    stream.startSpeed = {0.5f, 0.8f};
    stream.startSize = {0.04f, 0.06f};
    stream.spread = 5;
    stream.startColor = {platform::Color{0.35f, 0.16f, 0.05f, 1}, platform::Color{0.45f, 0.22f, 0.08f, 1}};
    drop.SetActive(false);
    taps.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    taps.productDetails.emplace_back(&record);
    taps.spriteRanderer.emplace_back(&picture);
    taps.colaDrop.emplace_back(&stream);
    taps.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
}

// An oven or fryer: the body the player taps and its plates beside it.
PlateBatchCooker& BuildBatch(Parts& parts, const char* name, const char* body, glm::vec3 at, const char* dishName,
                             int firstId, int ingredient, int row, const char* food, const char* topping, int toppingId,
                             const char* toppingName) {
  Node& appliance = Child(parts.kitchen, name, at);
  parts.manager.levelLooks.push_back(
      {platform::Ref(&Picture(appliance, Level(body, 0), kStation)), ApplianceRow(row), Levels(body)});
  appliance.SetLocalScale(glm::vec3(0.8f));
  Touchable(appliance, {130, 110});
  auto& cooker = appliance.AddComponent<PlateBatchCooker>();
  cooker.ingredient = ingredient;
  cooker.applianceRow = row;
  cooker.city = parts.manager.street().City();
  cooker.onReady = bbq_lessons::BatchReady;
  Node& light = Child(appliance, "Busy", {Px(48), Px(40), -0.02f});
  Picture(light, "busyLight", kStation + 1);
  light.SetActive(false);
  cooker.busyLight = platform::Ref(&light);
  for (int i = 0; i < 3; ++i) {
    Node& slot = Place(parts, parts.kitchen, std::string(name) + " Slot " + std::to_string(i),
                       at + glm::vec3{Px(100 + 78 * static_cast<float>(i)), -Px(6), 0}, firstId + i, "slotSpot");
    Node& dish = Child(slot, dishName, {0, 0, -0.02f});
    Picture(dish, "", kFood);
    Touchable(dish, {76, 66});
    Dish(parts, dish);
    Layer(dish, food, ingredient, food == std::string("MacCheese") ? "macPlate_0" : "cornDogPlate_0", {0, 0}, kLayer);
    // A drink stands at the dish's right rim, in front of it, so both read whole; a topping lies on it.
    Layer(dish, toppingName, toppingId, topping, toppingId == kRootBeer ? kDrinkBeside : glm::vec2{22, -16},
          kLayer + 1);
    dish.SetActive(false);
    slot.SetActive(false);
    cooker.plates.emplace_back(&dish);
  }
  appliance.SetActive(false);
  return cooker;
}

void BuildAppliances(Parts& parts) {
  auto& oven = BuildBatch(parts, "Mac n cheese oven", "oven_", At(90, 545), "MacNCheesePlate", 6, kMacCheese, kMacOven,
                          "MacCheese", "mugFull_0", kRootBeer, "RootBeer");
  parts.manager.MacNCheeseManager = platform::Ref(&oven);
  parts.manager.macNCheeseOven = platform::Ref(&oven.node());
  Node& autoOven = Child(oven.node(), "Auto Oven", {0, 0, -0.01f});
  Picture(autoOven, "ovenAuto", kStation + 1);
  parts.manager.macNCheeseAutoOven = platform::Ref(&autoOven);
  auto& fryer = BuildBatch(parts, "Corn Dog Fryer", "fryer_", At(660, 545), "CornDogPlate", 9, kCornDog, kCornDogFryer,
                           "CornDog", "zucchiniOnCornDog", kZucchini, "GrilledZucchini");
  parts.manager.cornDogManager = platform::Ref(&fryer);
  parts.manager.cornDogFryer = platform::Ref(&fryer.node());
}

// The key lime pie stand between the oven and the fryer: two rows of four slices.
void BuildPieStand(Parts& parts) {
  Node& marks = Child(parts.kitchen, "Pie Marks", At(520, 545, -0.9f));
  Node& stand = Child(parts.kitchen, "SpecialItem Parent", At(520, 545));
  Picture(stand, "pieStand", kStation);
  Touchable(stand, {170, 80});
  auto& pies = stand.AddComponent<SpecialItem2>();
  pies.rules = &BbqKeyLimePie();
  for (int level = 0; level < 4; ++level)
    pies.specialItem2UpgradeSprites.push_back({std::vector(8, Sprite(Level("keyLimePie_", std::min(level, 2))))});
  for (int place = 0; place < 8; ++place) {
    const glm::vec3 local{Px(-54 + 36 * static_cast<float>(place % 4)), Px(place < 4 ? 12.f : -10.f), -0.02f};
    Node& piece = Child(stand, "Key Lime Pie " + std::to_string(place), local);
    pies.specialItem2SpriteRenderer.emplace_back(&Picture(piece, "", kFood + place / 4));
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(0.6f));
    piece.SetActive(false);
    Node& mark = Child(marks, "Pie Mark " + std::to_string(place), local + glm::vec3{0, -Px(8), 0});
    Picture(mark, "slotSpot", kFood - 1).node().SetLocalScale(glm::vec3(0.5f));
    mark.SetActive(false);
    pies.shadowObj.emplace_back(&mark);
  }
}

void BuildBin(Parts& parts) {
  Node& bin = Child(parts.kitchen, "DustBin", At(1210, 650));
  Touchable(bin, {90, 110});
  Picture(Child(bin, "close"), "binClosed", kStation);
  Node& open = Child(bin, "open");
  Picture(open, "binOpen", kStation);
  open.SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

// A product as the order bubble shows it: a plate or tray with its parts, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  struct Look {
    int id;
    const char* sprite;
    glm::vec2 at;
  };
  static constexpr Look kLayers[] = {
      {kPorkChop, "chopOnPlate", kChopOnPlate},     {kGrilledCorn, "cornOnPlate", kSideOnPlate},
      {kZucchini, "zucchiniOnPlate", kSideOnPlate}, {kMashedPotato, "mashOnTray", {-30, -14}},
      {kHushPuppies, "hushOnTray", {30, -14}},      {kBakedBeans, "beansOnTray", {-30, 16}},
      {kMacCheese, "macPlate_0", {0, 0}},           {kCornDog, "cornDogPlate_0", {0, 0}},
      {kRootBeer, "mugFull_0", kDrinkBeside}};
  static constexpr const char* kAlone[] = {"mugFull_0", "keyLimePie_0",  "lollipop_0",
                                           "mug_0",     "cottonCandy_0", "cap_0"};
  if (recipe.front() < 0) {
    Picture(icon, id == kRb ? kAlone[0] : kAlone[id - kPie + 1], kFood);
    return;
  }
  const bbq::Place place = MadeOn(recipe.front(), recipe.back());
  const bool onPlate = place == bbq::Place::mainPlate;
  const bool onTray = place == bbq::Place::sideTray;
  Picture(icon, onPlate ? "plate_0" : onTray ? "sideTray_0" : "", kFood);
  for (int part : recipe) {
    const bool trayBread = onTray && part == kBread;
    for (const Look& l : kLayers) {
      if (l.id != part) continue;
      Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(l.at.x), -Px(l.at.y), -0.01f});
      Picture(layer, l.sprite, l.id == kRootBeer ? kLayer + 2 : kLayer + 1);
    }
    if (trayBread || part == kBread) {
      const glm::vec2 at = trayBread ? glm::vec2{30, 16} : kBreadOnPlate;
      Node& layer = Child(icon, "Layer48", {Px(at.x), -Px(at.y), -0.01f});
      Picture(layer, trayBread ? "breadOnTray" : "breadOnPlate", kLayer);
    }
  }
}

void BuildCounter(Parts& parts) {
  CounterPlan plan;  // the places stand where the first street's do
  plan.coinPile = Sprite("coinPile");
  plan.coinOrder = kCoin;
  auto dishes = [&parts] {
    return BuildProductTemplates(parts.kitchen, kFirstProduct, ProductIngredients(), DressDish);
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, dishes, Sprite);
}

// The yard is opaque but for its outermost texels, which the filtered edge
// leaves see-through. Inside that rim it is drawn without blending and hides
// the street; the rim is blended over the street, which also still shows in
// the wings of a screen wider than the yard.
void SplitYard(Parts& parts, platform::SpriteRenderer& yard) {
  constexpr float kSeeThroughRim = 4;  // reference pixels
  glm::vec3 corners[4];
  if (!yard.WorldCorners(corners)) return;
  const float rim = Px(kSeeThroughRim);
  const glm::vec4 inside{corners[0].x + rim, corners[0].y + rim, corners[2].x - rim, corners[2].y - rim};
  platform::ClippedCopy(yard, inside).opaque = true;
  for (const glm::vec4& band : platform::BandsAround(inside)) platform::ClippedCopy(yard, band);
  yard.SetEnabled(false);
  CoverBackdrop(parts.scene, inside);
}

void BuildYard(Parts& parts) {
  // The yard stands behind the customers, the counter in front of them.
  Node& yard = Child(parts.kitchen, "Yard", At(640, 360, 0));
  platform::SpriteRenderer& picture = Picture(yard, "yard", kBack);
  picture.sortingLayer = "Street";
  SplitYard(parts, picture);
  Node& top = Child(parts.kitchen, "Counter Top", At(640, 555, -0.5f));
  Picture(top, "counterTop", kBack + 1);
  // Wider screens than 16:9 see past the yard's edges: its wings carry the yard and the counter on,
  // where the town of the shared backdrop showed through.
  constexpr float kWingWidth = 400;
  for (float side : {-1.f, 1.f}) {
    const float x = 640 + side * (640 + kWingWidth / 2);
    platform::SpriteRenderer& wing = Picture(Child(parts.kitchen, "Yard Wing", At(x, 360, 0)), "yardWing", kBack);
    wing.sortingLayer = "Street";
    wing.flipX = side < 0;
    Picture(Child(parts.kitchen, "Counter Top Wing", At(x, 555, -0.5f)), "counterTopWing", kBack + 1).flipX = side < 0;
  }
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace

void BuildBbqKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = kitchen.GetComponent<BBQKitchenManager>();
  if (!manager) {
    platform::LogError("The barbecue kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  Parts parts{scene, kitchen, *manager};
  BuildYard(parts);
  BuildPlates(parts);
  BuildTrays(parts);
  BuildGrill(parts);
  BuildTubs(parts);
  BuildShelf(parts);
  BuildRootBeer(parts);
  BuildAppliances(parts);
  BuildPieStand(parts);
  BuildBin(parts);
  BuildCounter(parts);
}

}  // namespace kalvette
