// The ramen bar at night: the noodle pans and the broth pot on the back
// range, the toppings' tubs along the pass, bowl stations and side trays on
// the counter in front, the kombucha taps, the gyoza oven and the takoyaki
// maker at either end, the merchandise shelf and the mochi stand.

#include "kitchens/ramen/ramen_scene.h"

#include <algorithm>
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
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/ramen/ramen_art_names.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_lessons.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "kitchens/ramen/ramen_stations.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace {

using namespace ramen;
namespace art = ramen_art;
using platform::Node;

constexpr float kStationZ = -1.0f, kCatchAllZ = -0.1f;
enum Order : int { kBack = 0, kFurniture = 2, kStation = 4, kFood = 6, kLayer = 7, kLock = 12, kCoin = 6 };

using scene_kit::Child;
using scene_kit::Px;

// The street's art arrives with the city; until it has, the kitchen stands
// without pictures but plays all the same.
std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  const std::shared_ptr<platform::SpriteSheet> sheet = kit::BundleSheet(art::kBundle);
  return sheet ? sheet->Find(name) : nullptr;
}

glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }

platform::SpriteRenderer& Picture(Node& node, std::string_view sprite, int order) {
  return scene_kit::Picture(node, sprite.empty() ? nullptr : Sprite(sprite), order);
}

void Touchable(Node& node, glm::vec2 pixels) { scene_kit::Touchable(node, {Px(pixels.x), Px(pixels.y)}); }

std::string Level(std::string_view stem, int level) { return std::string(stem) + std::to_string(level); }

SpriteList Levels(std::string_view stem) {
  SpriteList list;
  for (int level = 0; level < 4; ++level) list.push_back(Sprite(Level(stem, level)));
  return list;
}

struct Parts {
  platform::Scene& scene;
  Node& kitchen;
  RamenStreetKitchenManager& manager;
};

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

// A serving place; `look` (a stem) is its picture by the row's level, when it has one.
Node& Place(Parts& parts, const std::string& name, glm::vec3 at, int id, std::string_view look = {},
            Row row = ApplianceRow(0)) {
  Node& place = Child(parts.kitchen, name, at);
  platform::SpriteRenderer& picture = Picture(place, look.empty() ? "" : Level(look, 0), kFurniture);
  if (!look.empty()) parts.manager.levelLooks.push_back({platform::Ref(&picture), row, Levels(look)});
  auto& details = place.AddComponent<PlateDetails>();
  details.ID = id;
  details.isEmpty = true;
  details.isUnlocked = true;
  parts.manager.slab.emplace_back(&place);
  return place;
}

// Where each part lies in a bowl and on a tray, as the counter and the order
// bubble both draw it.
struct LayerSpot {
  const char* name;
  int id;
  std::string_view sprite;
  glm::vec2 at;
  int order;
};
constexpr LayerSpot kBowlLayers[] = {
    {"Noodles", kNoodles, "noodlesInBowl_0", {0, 2}, kLayer},
    {"Nori", kNori, "noriInBowl_0", {-18, -6}, kLayer + 1},
    {"BoiledEgg", kBoiledEgg, "boiledEggInBowl_0", {16, -4}, kLayer + 2},
    {"Katsu", kKatsu, "katsuInBowl_0", {4, -10}, kLayer + 3},
};
constexpr LayerSpot kTrayLayers[] = {
    {"Onigiri", kOnigiri, "onigiriOnTray_0", {-30, -12}, kLayer},
    {"EggRolls", kEggRolls, "eggRollsOnTray_0", {30, -12}, kLayer + 1},
    {"Katsu", kKatsu, "katsuOnTray_0", {-30, 14}, kLayer + 2},
    {"SoySauce", kSoySauce, "soySauceOnTray_0", {30, 14}, kLayer + 3},
};

// Four bowl stations on the counter; the broth pot fills the next empty one.
void BuildBowls(Parts& parts) {
  for (int id = 0; id < 4; ++id) {
    Node& station = Place(parts, "Bowl " + std::to_string(id), At(300 + 120 * static_cast<float>(id), 640), id,
                          art::kBowlStation, ApplianceRow(kBowls));
    Touchable(station, {116, 96});
    Node& dish = Child(station, "Item", {0, 0, -0.02f});
    Picture(dish, Level(art::kBroth, 0), kFood);
    Dish(parts, dish);
    // The bowl stands under its broth, the food above both.
    Node& bowl = Child(dish, "BowlImage", {0, 0, 0.001f});
    parts.manager.levelLooks.push_back(
        {platform::Ref(&Picture(bowl, Level(art::kBowl, 0), kFood - 1)), ApplianceRow(kBowls), Levels(art::kBowl)});
    bowl.AddComponent<IngredientDetails>().ID = -1;
    for (const LayerSpot& l : kBowlLayers) Layer(dish, l.name, l.id, l.sprite, l.at, l.order);
    dish.SetActive(false);
    Node& lock = LockedPlace(station, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.bowls.emplace_back(&station);
  }
  parts.manager.ramenBowlSoupSprites = Levels(art::kBroth);
}

// Two side trays, always ready at their base price; the first side shows the dish.
void BuildTrays(Parts& parts) {
  for (int i = 0; i < 2; ++i) {
    // The tray itself is the place's picture: an emptied dish hides its own.
    Node& tray = Place(parts, "Side Plate " + std::to_string(i), At(810 + 150 * static_cast<float>(i), 640), 4 + i,
                       i == 0 ? art::kTrayLeft : art::kTrayRight, ApplianceRow(kSideTrays));
    Touchable(tray, {140, 100});
    Node& dish = Child(tray, "Item", {0, 0, -0.02f});
    Picture(dish, "", kFood);
    Dish(parts, dish);
    for (const LayerSpot& l : kTrayLayers) Layer(dish, l.name, l.id, l.sprite, l.at, l.order);
    dish.SetActive(false);
    Node& lock = LockedPlace(tray, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.trayLock.emplace_back(&lock);
    parts.manager.tray.emplace_back(&tray);
  }
}

// The range: five noodle pans, the raw noodles beside them and the broth pot.
void BuildRange(Parts& parts) {
  Node& range = Child(parts.kitchen, "Range", At(270, 455, -0.9f));
  Picture(range, "", kFurniture);
  for (int i = 0; i < 5; ++i) {
    Node& pan = Child(parts.kitchen, "Noodle Pan " + std::to_string(i), At(110 + 75 * static_cast<float>(i), 447));
    parts.manager.levelLooks.push_back({platform::Ref(&Picture(pan, Level(art::kNoodlePan, 0), kStation)),
                                        ApplianceRow(kNoodlePans), Levels(art::kNoodlePan)});
    auto& details = pan.AddComponent<FryingPanDetails>();
    details.ID = i;
    Node& noodles = Child(pan, "Noodles_Empty", {0, Px(4), -0.02f});
    Picture(noodles, Level(art::kNoodlesInPan, 0), kFood);
    Touchable(noodles, {70, 60});
    noodles.SetActive(false);
    Node& lock = LockedPlace(pan, "Lock", {0, 0, -0.05f}, kLock, 24);
    parts.manager.fryingPanLock.emplace_back(&lock);
    parts.manager.fryingPan.emplace_back(&pan);
    LockedStandInFor(range, pan, Sprite(Level(art::kNoodlePan, 0)), kStation, 24);
  }
  for (int level = 0; level < 4; ++level) {
    Node& raw = Child(parts.kitchen, Level("NoodlesRaw_", level), At(80, 640));
    Picture(raw, Level(art::kNoodlesRaw, level), kStation);
    Touchable(raw, {120, 90});
    raw.SetActive(false);
    parts.manager.rawNoodles.emplace_back(&raw);
  }
  parts.manager.noodlesSpritesRaw = Levels(art::kNoodlesInPan);
  parts.manager.noodlesSpritesCooked = Levels(art::kNoodlesCooked);
  parts.manager.noodlesSpritesBurnt = Levels(art::kNoodlesBurnt);

  Node& pot = Child(parts.kitchen, "Broth Pot", At(520, 450));
  parts.manager.levelLooks.push_back({platform::Ref(&Picture(pot, Level(art::kBrothPot, 0), kStation)),
                                      ApplianceRow(kBrothPot), Levels(art::kBrothPot)});
  Touchable(pot, {120, 110});
  parts.manager.brothPot = platform::Ref(&pot);
}

// The tubs of toppings and sides along the pass; a touch copies a portion.
void BuildTubs(Parts& parts) {
  struct Tub {
    NodeList RamenStreetKitchenManager::* list;
    const char* name;
    int id;
    std::string_view tub, piece;
    float x, y;
  };
  const Tub tubs[] = {
      {&RamenStreetKitchenManager::onigiri, "Onigiri_", kOnigiri, art::kOnigiriTub, art::kOnigiri, 640, 450},
      {&RamenStreetKitchenManager::eggRolls, "EggRolls_", kEggRolls, art::kEggRollsTub, art::kEggRolls, 720, 450},
      {&RamenStreetKitchenManager::soySauce, "SoySauce_", kSoySauce, art::kSoySauceTub, art::kSoySauce, 800, 450},
      {&RamenStreetKitchenManager::katsu, "Katsu_", kKatsu, art::kKatsuTub, art::kKatsu, 880, 450},
      {&RamenStreetKitchenManager::boiledEgg, "BoiledEgg_", kBoiledEgg, art::kBoiledEggTub, art::kBoiledEgg, 960, 450},
      {&RamenStreetKitchenManager::nori, "Nori_", kNori, art::kNoriTub, art::kNori, 1040, 450},
  };
  for (const Tub& t : tubs) {
    for (int level = 0; level < 4; ++level) {
      Node& tub = Child(parts.kitchen, Level(t.name, level), At(t.x, t.y));
      Picture(tub, Level(t.tub, level), kStation);
      Touchable(tub, {76, 70});
      tub.AddComponent<IngredientDetails>().ID = t.id;
      tub.SetActive(false);
      (parts.manager.*t.list).emplace_back(&tub);
    }
  }
}

// The merchandise shelf by the counter's right end.
void BuildShelf(Parts& parts) {
  Node& shelf = Child(parts.kitchen, "Shelf", At(1200, 490, -0.9f));
  Picture(shelf, "", kFurniture);
  struct Item {
    NodeList RamenStreetKitchenManager::* list;
    const char* name;
    int product;
    int row;
    std::string_view sprite;
    int* xp;
    float y;
  };
  const Item items[] = {
      {&RamenStreetKitchenManager::kawaiiPlushies, "KawaiiPlushies_", kKawaiiPlushies, kKawaiiRow, art::kKawaiiPlushies,
       &Products::Ramen_KawaiiPlushies_XP, 420},
      {&RamenStreetKitchenManager::chocolateSticks, "ChocolateSticks_", kChocolateSticks, kChocolateSticksRow,
       art::kChocolateSticks, &Products::Ramen_ChocolateStick_XP, 470},
      {&RamenStreetKitchenManager::kitsuneMask, "KitsuneMask_", kKitsuneMask, kKitsuneMaskRow, art::kKitsuneMask,
       &Products::Ramen_KitsuneMask_XP, 520},
      {&RamenStreetKitchenManager::japaneseFan, "JapaneseFan_", kJapaneseFan, kFanRow, art::kJapaneseFan,
       &Products::Ramen_JapaneseFan_XP, 570},
  };
  for (const Item& it : items) {
    for (int level = 0; level < 4; ++level) {
      Node& item = Child(parts.kitchen, Level(it.name, level), At(1200, it.y));
      Picture(item, Level(it.sprite, level), kStation);
      Touchable(item, {80, 46});
      auto& product = item.AddComponent<ProductDetails>();
      product.ID = it.product;
      product.price = rows::PriceAtStored(rows::Product(it.row, kCity));
      product.XP = *it.xp;
      item.SetActive(false);
      (parts.manager.*it.list).emplace_back(&item);
    }
  }
}

constexpr float kCupDrop = 27;

void BuildKombucha(Parts& parts) {
  static const KombuchaFilling filling;
  Node& body = Child(parts.kitchen, "Kombucha Taps", At(1110, 640));
  parts.manager.levelLooks.push_back({platform::Ref(&Picture(body, Level(art::kKombuchaDispenser, 0), kStation)),
                                      ApplianceRow(kKombuchaTaps), Levels(art::kKombuchaDispenser)});
  auto& taps = body.AddComponent<BeverageManager>();
  taps.filling = &filling;
  for (int level = 0; level < 4; ++level)
    taps.colaSprites.push_back({{Sprite(Level(art::kKombuchaEmpty, level)), Sprite(Level(art::kKombuchaFull, level))}});
  for (int spout = 0; spout < 4; ++spout) {
    Node& stand =
        Child(body, "Spout" + std::to_string(spout), {Px(-45 + 30 * static_cast<float>(spout)), -Px(kCupDrop), -0.05f});
    Node& cup = Child(stand, "Main Beverage", {0, 0, -0.01f});
    auto& picture = Picture(cup, Level(art::kKombuchaEmpty, 0), kFood);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    cup.AddComponent<IngredientDetails>().ID = kKombuchaTea;
    Touchable(cup, {34, 48});
    Node& drop = Child(stand, "Pour", {0, Px(24), -0.02f});
    auto& stream = drop.AddComponent<platform::ParticleSystem>();
    stream.sortingOrder = kFood + 1;
    stream.rateOverTime = 20;
    stream.startLifetime = {0.2f, 0.3f};
    stream.startSpeed = {0.5f, 0.8f};
    stream.startSize = {0.04f, 0.06f};
    stream.spread = 5;
    stream.startColor = {platform::Color{0.85f, 0.62f, 0.25f, 1}, platform::Color{0.92f, 0.72f, 0.34f, 1}};
    drop.SetActive(false);
    taps.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    taps.productDetails.emplace_back(&record);
    taps.spriteRanderer.emplace_back(&picture);
    taps.colaDrop.emplace_back(&stream);
    taps.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
  parts.manager.kombuchaTeaDeliverySprite = Levels(art::kKombuchaDelivery);
}

// The gyoza oven or the takoyaki maker: the body the player taps and its plates beside it.
PlateBatchCooker& BuildBatch(Parts& parts, const char* name, std::string_view body, glm::vec3 at, const char* dishName,
                             int firstId, int ingredient, int row, std::string_view food, std::string_view topping,
                             int toppingId, const char* toppingName) {
  Node& appliance = Child(parts.kitchen, name, at);
  parts.manager.levelLooks.push_back(
      {platform::Ref(&Picture(appliance, Level(body, 0), kStation)), ApplianceRow(row), Levels(body)});
  appliance.SetLocalScale(glm::vec3(0.8f));
  Touchable(appliance, {130, 110});
  auto& cooker = appliance.AddComponent<PlateBatchCooker>();
  cooker.ingredient = ingredient;
  cooker.applianceRow = row;
  cooker.city = kCity;
  cooker.onReady = ramen_lessons::BatchReady;
  Node& busy = Child(appliance, "Busy", {Px(48), Px(40), -0.02f});
  Picture(busy, art::kLampBusy, kStation + 1);
  busy.SetActive(false);
  cooker.busyLight = platform::Ref(&busy);
  for (int i = 0; i < 3; ++i) {
    Node& spot = Place(parts, std::string(name) + " Spot " + std::to_string(i),
                       at + glm::vec3{Px(100 + 78 * static_cast<float>(i)), -Px(6), 0}, firstId + i);
    Node& dish = Child(spot, dishName, {0, 0, -0.02f});
    Picture(dish, "", kFood);
    Touchable(dish, {76, 66});
    Dish(parts, dish);
    // The topping (the tea beside the gyoza, the nori over the takoyaki) is
    // the plate's first layer; the food the appliance lays on it the next.
    Layer(dish, toppingName, toppingId, Level(topping, 0), ingredient == kGyoza ? glm::vec2{30, -8} : glm::vec2{0, -10},
          kLayer + 1);
    Layer(dish, ingredient == kGyoza ? "Gyoza" : "Takoyaki", ingredient, Level(food, 0), {0, 0}, kLayer);
    dish.SetActive(false);
    spot.SetActive(false);
    cooker.plates.emplace_back(&dish);
  }
  appliance.SetActive(false);
  return cooker;
}

void BuildAppliances(Parts& parts) {
  auto& oven = BuildBatch(parts, "Gyoza_Oven", art::kGyozaOven, At(90, 545), "Gyoza_Plate", 6, kGyoza, kGyozaOven,
                          art::kGyozaPlate, art::kKombuchaDelivery, kKombuchaTea, "Kombucha");
  oven.automaticCapacity = 3;
  oven.automaticSeconds = 3;
  oven.startSound = RamenSound::SFX_GYOZA_FRYING;
  oven.readySound = RamenSound::SFX_GYOZA_FRYING_COMPLETE;
  parts.manager.gyozaManager = platform::Ref(&oven);
  parts.manager.gyozaOven = platform::Ref(&oven.node());
  Node& autoOven = Child(oven.node(), "Gyoza Auto Oven", {0, 0, -0.01f});
  Picture(autoOven, art::kGyozaAutoOven, kStation + 1);
  parts.manager.gyozaAutoOven = platform::Ref(&autoOven);
  Node& sizzle = Child(autoOven, "Sizzle", {0, Px(30), -0.01f});
  Picture(sizzle, art::kGyozaSizzle, kStation + 2);
  sizzle.SetActive(false);
  parts.manager.gyozaAutoParticle = platform::Ref(&sizzle);
  auto& maker = BuildBatch(parts, "Takoyaki_Maker", art::kTakoyakiMaker, At(660, 545), "Takoyaki_Plate", 9, kTakoyaki,
                           kTakoyakiMaker, art::kTakoyakiPlate, art::kNoriOnTakoyaki, kNori, "Nori");
  maker.startSound = RamenSound::SFX_TAKOYAKI_FRYING;
  maker.readySound = RamenSound::SFX_TAKOYAKI_FRYING_COMPLETE;
  Node& ready = Child(maker.node(), "Ready", {Px(48), Px(20), -0.02f});
  Picture(ready, art::kLampReady, kStation + 1);
  maker.idleLight = platform::Ref(&ready);
  parts.manager.takoyakiManager = platform::Ref(&maker);
  parts.manager.takoyakiFryer = platform::Ref(&maker.node());
}

// The mochi stand between the oven and the maker: two rows of four pieces.
void BuildMochiStand(Parts& parts) {
  Node& marks = Child(parts.kitchen, "Mochi Marks", At(520, 545, -0.9f));
  Node& stand = Child(parts.kitchen, "SpecialItem Parent", At(520, 545));
  Picture(stand, art::kMochiStand, kStation);
  Touchable(stand, {170, 80});
  auto& mochi = stand.AddComponent<SpecialItem2>();
  mochi.rules = &RamenMochi();
  for (int level = 0; level < 4; ++level)
    mochi.specialItem2UpgradeSprites.push_back({std::vector(8, Sprite(Level(art::kMochi, std::min(level, 2))))});
  for (int place = 0; place < 8; ++place) {
    const glm::vec3 local{Px(-54 + 36 * static_cast<float>(place % 4)), Px(place < 4 ? 12.f : -10.f), -0.02f};
    Node& piece = Child(stand, "Mochi " + std::to_string(place), local);
    mochi.specialItem2SpriteRenderer.emplace_back(&Picture(piece, "", kFood + place / 4));
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(0.6f));
    piece.SetActive(false);
    Node& mark = Child(marks, "Mochi Mark " + std::to_string(place), local + glm::vec3{0, -Px(8), 0});
    Picture(mark, art::kMochiShadow, kFood - 1).node().SetLocalScale(glm::vec3(0.5f));
    mark.SetActive(false);
    mochi.shadowObj.emplace_back(&mark);
  }
}

void BuildBin(Parts& parts) {
  Node& bin = Child(parts.kitchen, "DustBin", At(1210, 650));
  Touchable(bin, {90, 110});
  Picture(Child(bin, "close"), art::kDustbin, kStation);
  Node& open = Child(bin, "open");
  Picture(open, art::kDustbin, kStation);
  open.SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

// A product as the order bubble shows it: a bowl or tray with its parts, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.front() < 0) {
    const std::string_view alone = id == kKt                ? art::kKombuchaDelivery
                                   : id == kMochi           ? art::kMochiDelivery
                                   : id == kChocolateSticks ? art::kChocolateSticks
                                   : id == kKitsuneMask     ? art::kKitsuneMask
                                   : id == kKawaiiPlushies  ? art::kKawaiiPlushies
                                                            : art::kJapaneseFan;
    Picture(icon, Level(alone, 0), kFood);
    return;
  }
  const std::string base = recipe.front() == kNoodles                                  ? Level(art::kBowl, 0)
                           : recipe.back() == kTakoyaki                                ? Level(art::kTakoyakiPlate, 0)
                           : recipe.front() == kKombuchaTea || recipe.back() == kGyoza ? Level(art::kGyozaPlate, 0)
                                                                                       : Level(art::kTrayLeft, 0);
  Picture(icon, base, kFood);
  // The batch plates carry their topping where the appliance lays it: the
  // nori over the takoyaki, the tea cup beside the gyoza.
  const auto has = [&recipe](int part) { return std::find(recipe.begin(), recipe.end(), part) != recipe.end(); };
  if (recipe.back() == kTakoyaki && has(kNori))
    Picture(Child(icon, "Layer" + std::to_string(kNori), {0, Px(10), -0.01f}), Level(art::kNoriOnTakoyaki, 0),
            kLayer + 2);
  if (recipe.back() == kGyoza && has(kKombuchaTea))
    Picture(Child(icon, "Layer" + std::to_string(kKombuchaTea), {Px(30), Px(8), -0.01f}),
            Level(art::kKombuchaDelivery, 0), kLayer + 2);
  const bool bowl = recipe.front() == kNoodles;
  for (int part : recipe) {
    for (const LayerSpot& l :
         bowl ? std::span<const LayerSpot>(kBowlLayers) : std::span<const LayerSpot>(kTrayLayers)) {
      if (l.id != part) continue;
      Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(l.at.x), -Px(l.at.y), -0.01f});
      Picture(layer, l.sprite, l.order + 1);
    }
  }
}

void BuildCounter(Parts& parts) {
  CounterPlan plan;
  plan.coinPile = Sprite(art::kCoinPile);
  plan.coinOrder = kCoin;
  auto dishes = [&parts] {
    return BuildProductTemplates(parts.kitchen, kFirstProduct, ProductIngredients(), DressDish);
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, dishes, Sprite);
}

void BuildBar(Parts& parts) {
  Node& top = Child(parts.kitchen, "Counter Top", At(640, 555, -0.5f));
  Picture(top, art::kKitchenTop, kBack + 1);
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace

void BuildRamenKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = kitchen.GetComponent<RamenStreetKitchenManager>();
  if (!manager) {
    platform::LogError("The ramen kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  Parts parts{scene, kitchen, *manager};
  BuildBar(parts);
  BuildBowls(parts);
  BuildTrays(parts);
  BuildRange(parts);
  BuildTubs(parts);
  BuildShelf(parts);
  BuildKombucha(parts);
  BuildAppliances(parts);
  BuildMochiStand(parts);
  BuildBin(parts);
  BuildCounter(parts);
}

}  // namespace kalvette
