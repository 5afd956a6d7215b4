#include "kitchens/barbecue/bbq_scene.h"

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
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
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"

namespace kalvette {
namespace {

using namespace bbq;
using platform::Node;
using namespace group_scene;

using scene_kit::Child;
using scene_kit::Px;

std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  static const std::shared_ptr<platform::SpriteSheet> art = scene_kit::LoadArt("bundles/barbecue.kvb");
  return art ? art->Find(name) : nullptr;
}

constexpr group_scene::Art kArt{&Sprite};

using Parts = group_scene::KitchenParts<BBQKitchenManager>;

// A layer of a dish: hidden until its ingredient is put on.
// Where the root beer served with a mac and cheese stands: beside the skillet
// rather than behind it, its foot level with the skillet's so the pair reads as
// one row in the bubble, not a mug pushed up into its corner. In the bubble
// the skillet steps left a little, so a gap shows between the two.
constexpr glm::vec2 kDrinkBeside{60, 2};  // clear of the skillet's rim
constexpr glm::vec2 kSkilletInBubble{-10, 0};
// Where each part lies on a main plate, as the counter and the order bubble
// both draw it: the bread leans behind the chop and the cob lies beside it,
// all inside the plate's well rather than out on its rim.
constexpr glm::vec2 kChopOnPlate{-10, -4};
constexpr glm::vec2 kBreadOnPlate{-22, -8};
constexpr glm::vec2 kSideOnPlate{26, 4};
constexpr glm::vec2 kZucchiniOnCornDog{16, 12};  // on the front of the corn-dog plate, in the kitchen and the bubble

// Four main plates on the board, set out from the stack beside them.
void BuildPlates(Parts& parts) {
  Node& stack = Child(parts.kitchen, "PorkChopsPlatesChunk", At(182, 640));
  kArt.LevelPicture(parts.manager, stack, "plateStack_", kStation, ApplianceRow(kPlates));
  Touchable(stack, {110, 90});
  parts.manager.mainPlate = platform::Ref(&stack);
  for (int id = 0; id < 4; ++id) {
    Node& plate = kArt.Place(parts.manager, parts.kitchen, "Chop plate " + std::to_string(id),
                             At(312 + 124 * static_cast<float>(id), 640), id, "plateSpot", kFurniture);
    Touchable(plate, {124, 96});
    Node& dish = Child(plate, "Item", {0, 0, -0.02f});
    kArt.LevelPicture(parts.manager, dish, "plate_", kFood, ApplianceRow(kPlateLook));
    group_scene::Dish(parts.manager, dish);
    kArt.Layer(dish, "PorkChops", kPorkChop, "chopOnPlate", kChopOnPlate, kLayer + 1);
    kArt.Layer(dish, "GrilledCorn", kGrilledCorn, "cornOnPlate", kSideOnPlate, kLayer + 2);
    kArt.Layer(dish, "GrilledZucchini", kZucchini, "zucchiniOnPlate", kSideOnPlate, kLayer + 2);
    kArt.Layer(dish, "Bread", kBread, "breadOnPlate", kBreadOnPlate, kLayer);
    dish.SetActive(false);
    Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.mainPlates.emplace_back(&plate);
  }
}

// Two side trays with four hollows, always ready at their base price.
void BuildTrays(Parts& parts) {
  for (int i = 0; i < 2; ++i) {
    Node& tray = kArt.Place(parts.manager, parts.kitchen, "Side Tray " + std::to_string(i),
                            At(830 + 150 * static_cast<float>(i), 640), 4 + i, "", kFurniture);
    Touchable(tray, {140, 100});
    Node& dish = Child(tray, "Item", {0, 0, -0.02f});
    kArt.LevelPicture(parts.manager, dish, "sideTray_", kFood, ApplianceRow(kSideTrays));
    group_scene::Dish(parts.manager, dish);
    kArt.Layer(dish, "MashedPotato", kMashedPotato, "mashOnTray", {-30, -14}, kLayer);
    kArt.Layer(dish, "HushPuppies", kHushPuppies, "hushOnTray", {30, -14}, kLayer);
    kArt.Layer(dish, "BakedBeans", kBakedBeans, "beansOnTray", {-30, 16}, kLayer);
    kArt.Layer(dish, "Bread", kBread, "breadOnTray", {30, 16}, kLayer);
    Node& lock = LockedPlace(tray, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.trayLock.emplace_back(&lock);
    parts.manager.tray.emplace_back(&tray);
  }
}

// The grill: five pans over the coals, the raw chops beside them.
void BuildGrill(Parts& parts) {
  Node& grill = Child(parts.kitchen, "Grill", At(250, 455, -0.9f));
  kArt.Picture(grill, "grillBody", kFurniture);
  for (int i = 0; i < 5; ++i) {
    Node& pan = Child(parts.kitchen, "Grill Pan " + std::to_string(i), At(100 + 75 * static_cast<float>(i), 447));
    kArt.LevelPicture(parts.manager, pan, "grillPan_", kStation, ApplianceRow(kGrillPans));
    auto& details = pan.AddComponent<FryingPanDetails>();
    details.ID = i;
    Node& chop = Child(pan, "PorkChops_Empty", {0, Px(4), -0.02f});
    kArt.Picture(chop, "chopRaw_0", kFood);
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
    kArt.Picture(raw, Level("rawChops_", level), kStation);
    Touchable(raw, {120, 90});
    raw.SetActive(false);
    parts.manager.rawChops.emplace_back(&raw);
  }
  parts.manager.porkChopsSpritesRaw = kArt.Levels("chopRaw_");
  parts.manager.porkChopsSpritesCooked = kArt.Levels("chopCooked_");
  parts.manager.porkChopsSpritesBurnt = kArt.Levels("chopBurnt_");
  parts.manager.rootBeerDeliverySprite = kArt.Levels("mugFull_");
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
  for (const Tub& t : tubs)
    kArt.Tubs(parts.kitchen, parts.manager.*t.list, t.name, t.id, std::string(t.sprite) + "_", At(t.x, t.y), {92, 70},
              kStation);
}

// The merchandise shelf by the counter's right end.
void BuildShelf(Parts& parts) {
  Node& shelf = Child(parts.kitchen, "Shelf", At(1200, 490, -0.9f));
  kArt.Picture(shelf, "shelf", kFurniture);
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
       &Products::bbqcottonCandyXP, 410},
      // The lollipop stands clear of the candy floss cone and its stick ends above the mug.
      {&BBQKitchenManager::lollipop, "Lollipop_", kLollipopItem, kLollipop, "lollipop", &Products::bbqLollipopXP, 462},
      {&BBQKitchenManager::mugs, "Mug_", kMugItem, kMug, "mug", &Products::bbqMugXP, 520},
      // The cap's stand stands on the bottom board, below the mug's.
      {&BBQKitchenManager::caps, "Cap_", kCapItem, kCap, "cap", &Products::bbqcapXP, 553},
  };
  for (const Item& it : items) {
    for (int level = 0; level < 4; ++level) {
      Node& item = Child(parts.kitchen, Level(it.name, level), At(1200, it.y));
      kArt.Picture(item, Level(std::string(it.sprite) + "_", level), kStation);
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
// the same line, a little apart: handle against glass they read as one block.
constexpr float kMugDrop = 27;
constexpr float kMugStep = 32;

void BuildRootBeer(Parts& parts) {
  static const RootBeerFilling filling;
  Node& body = Child(parts.kitchen, "Root Beer Tap", At(1060, 450));
  kArt.LevelPicture(parts.manager, body, "rootBeerTap_", kStation, ApplianceRow(kRootBeerTaps));
  auto& taps = body.AddComponent<BeverageManager>();
  taps.filling = &filling;
  for (int level = 0; level < 4; ++level)
    taps.colaSprites.push_back({{Sprite("mugEmpty"), Sprite(Level("mugFull_", level))}});
  for (int spout = 0; spout < 4; ++spout) {
    Node& stand = Child(body, "Spout" + std::to_string(spout),
                        {Px(-48 + kMugStep * static_cast<float>(spout)), -Px(kMugDrop), -0.05f});
    kArt.Spout(taps, stand, spout,
               {"Root Beer Mug",
                "mugEmpty",
                {34, 48},
                24,
                20,
                {platform::Color{0.35f, 0.16f, 0.05f, 1}, platform::Color{0.45f, 0.22f, 0.08f, 1}},
                kRootBeer},
               kFood);
  }
}

// An oven or fryer: the body the player taps and its plates beside it, each
// on its own tin tray a plate's width apart, so the long corn-dog plates
// neither lie over each other nor float on the bare boards.
constexpr float kPlateStep = 86;
PlateBatchCooker& BuildBatch(Parts& parts, const char* name, const char* body, glm::vec3 at, const char* dishName,
                             int firstId, int ingredient, int row, const char* food, const char* topping, int toppingId,
                             const char* toppingName) {
  Node& appliance = Child(parts.kitchen, name, at);
  kArt.LevelPicture(parts.manager, appliance, body, kStation, ApplianceRow(row));
  appliance.SetLocalScale(glm::vec3(0.8f));
  Touchable(appliance, {130, 110});
  auto& cooker = appliance.AddComponent<PlateBatchCooker>();
  cooker.ingredient = ingredient;
  cooker.applianceRow = row;
  cooker.city = parts.manager.street().City();
  cooker.onReady = bbq_lessons::BatchReady;
  Node& light = Child(appliance, "Busy", {Px(48), Px(40), -0.02f});
  kArt.Picture(light, "busyLight", kStation + 1);
  light.SetActive(false);
  cooker.busyLight = platform::Ref(&light);
  for (int i = 0; i < 3; ++i) {
    Node& slot = kArt.Place(parts.manager, parts.kitchen, std::string(name) + " Slot " + std::to_string(i),
                            at + glm::vec3{Px(100 + kPlateStep * static_cast<float>(i)), -Px(6), 0}, firstId + i,
                            "batchSpot", kFurniture);
    Node& dish = Child(slot, dishName, {0, 0, -0.02f});
    kArt.Picture(dish, "", kFood);
    Touchable(dish, {76, 66});
    group_scene::Dish(parts.manager, dish);
    kArt.Layer(dish, food, ingredient, food == std::string("MacCheese") ? "macPlate_0" : "cornDogPlate_0", {0, 0},
               kLayer);
    // A drink stands at the dish's right rim, in front of it, so both read whole; a topping lies on it.
    kArt.Layer(dish, toppingName, toppingId, topping, toppingId == kRootBeer ? kDrinkBeside : kZucchiniOnCornDog,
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
  // The oven hums and the fryer sizzles while they cook; each dings as its batch is ready.
  oven.closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  oven.openSound = SoundState::SFX_OVEN_LID_OPEN;
  oven.startSound = SoundState::SFX_OVEN;
  oven.readySound = SoundState::SFX_ITEM_READY;
  oven.readyPause = 0.35;
  // The automatic oven bakes three plates in three seconds, whatever the oven row says.
  oven.automaticCapacity = 3;
  oven.automaticSeconds = 3;
  parts.manager.MacNCheeseManager = platform::Ref(&oven);
  parts.manager.macNCheeseOven = platform::Ref(&oven.node());
  Node& autoOven = Child(oven.node(), "Auto Oven", {0, 0, -0.01f});
  kArt.Picture(autoOven, "ovenAuto", kStation + 1);
  parts.manager.macNCheeseAutoOven = platform::Ref(&autoOven);
  // The fryer stands a hand's width right of the pie case, not against its glass.
  auto& fryer = BuildBatch(parts, "Corn Dog Fryer", "fryer_", At(684, 545), "CornDogPlate", 9, kCornDog, kCornDogFryer,
                           "CornDog", "zucchiniOnCornDog", kZucchini, "GrilledZucchini");
  fryer.closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  fryer.startSound = SoundState::SFX_CORN_DOG_FRY;
  fryer.readySound = SoundState::SFX_ITEM_READY;
  fryer.readyPause = 0.35;
  parts.manager.cornDogManager = platform::Ref(&fryer);
  parts.manager.cornDogFryer = platform::Ref(&fryer.node());
}

// The key lime pie stand between the oven and the fryer: two rows of four slices.
void BuildPieStand(Parts& parts) {
  static constexpr group_scene::DessertStandLook kLook{
      "Pie", "Key Lime Pie", "pieStand", {170, 80}, "keyLimePie_", "slotSpot", -54, 36, 12, -10};
  kArt.DessertStand(parts.kitchen, 520, 545, BbqKeyLimePie(), kLook, kStation, kFood);
}

void BuildBin(Parts& parts) {
  parts.manager.dustbin =
      platform::Ref(&kArt.Bin(parts.kitchen, At(1210, 650), {90, 110}, "binClosed", "binOpen", kStation));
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
      {kMacCheese, "macPlate_0", kSkilletInBubble}, {kCornDog, "cornDogPlate_0", {0, 0}},
      {kRootBeer, "mugFull_0", kDrinkBeside}};
  static constexpr const char* kAlone[] = {"mugFull_0", "keyLimePie_0",  "lollipop_0",
                                           "mug_0",     "cottonCandy_0", "cap_0"};
  if (recipe.front() < 0) {
    kArt.Picture(icon, id == kRb ? kAlone[0] : kAlone[id - kPie + 1], kFood);
    return;
  }
  const bbq::Place place = MadeOn(recipe.front(), recipe.back());
  const bool onPlate = place == bbq::Place::mainPlate;
  const bool onTray = place == bbq::Place::sideTray;
  kArt.Picture(icon, onPlate ? "plate_0" : onTray ? "sideTray_0" : "", kFood);
  for (int part : recipe) {
    const bool trayBread = onTray && part == kBread;
    for (const Look& l : kLayers) {
      if (l.id != part) continue;
      // Zucchini with a corn dog lies on the corn-dog plate as the fryer's plate shows it, in front of it.
      const bool onCornDog = part == kZucchini && place == bbq::Place::cornDogPlate;
      const glm::vec2 at = onCornDog ? kZucchiniOnCornDog : l.at;
      Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(at.x), -Px(at.y), -0.01f});
      kArt.Picture(layer, onCornDog ? "zucchiniOnCornDog" : l.sprite,
                   l.id == kRootBeer || onCornDog ? kLayer + 2 : kLayer + 1);
    }
    if (trayBread || part == kBread) {
      const glm::vec2 at = trayBread ? glm::vec2{30, 16} : kBreadOnPlate;
      Node& layer = Child(icon, "Layer48", {Px(at.x), -Px(at.y), -0.01f});
      kArt.Picture(layer, trayBread ? "breadOnTray" : "breadOnPlate", kLayer);
    }
  }
}

void BuildCounter(Parts& parts) {
  // The places stand where the first street's do.
  kArt.Counter(parts.kitchen, parts.manager, "coinPile", kCoin, kFirstProduct, ProductIngredients(), DressDish);
}

// The yard and the counter top are opaque but for their outermost texels,
// which the filtered edge leaves see-through. Inside that rim each is drawn
// without blending; the rim is blended over what lies under it. The rectangle
// drawn opaque is in world units.
struct Split {
  platform::SpriteRenderer* opaque = nullptr;
  glm::vec4 inside{0};
};

Split SplitOpaque(platform::SpriteRenderer& picture) {
  constexpr float kSeeThroughRim = 4;  // reference pixels
  glm::vec3 corners[4];
  if (!picture.WorldCorners(corners)) return {};
  const float rim = Px(kSeeThroughRim);
  const glm::vec4 inside{corners[0].x + rim, corners[0].y + rim, corners[2].x - rim, corners[2].y - rim};
  platform::SpriteRenderer& opaque = platform::ClippedCopy(picture, inside);
  opaque.opaque = true;
  for (const glm::vec4& band : platform::BandsAround(inside)) platform::ClippedCopy(picture, band);
  picture.SetEnabled(false);
  return {&opaque, inside};
}

void BuildYard(Parts& parts) {
  // The yard stands behind the customers, the counter in front of them. The yard hides the street
  // and the counter top the street's kitchen top, which are then drawn only around them (each a
  // full-width layer nobody sees).
  Node& yard = Child(parts.kitchen, "Yard", At(640, 360, 0));
  platform::SpriteRenderer& picture = kArt.Picture(yard, "yard", kBack);
  picture.sortingLayer = "Street";
  const Split yardSplit = SplitOpaque(picture);
  if (yardSplit.opaque) CoverBackdrop(parts.scene, yardSplit.inside);
  Node& top = Child(parts.kitchen, "Counter Top", At(640, 555, -0.5f));
  const Split topSplit = SplitOpaque(kArt.Picture(top, "counterTop", kBack + 1));
  // The yard's lower half lies under the counter top too, but cut there it is drawn a texel apart
  // on a wide screen by the software renderer the pictures are taken with: it stays whole.
  if (topSplit.opaque) CoverStreetFront(parts.scene, topSplit.inside);
  // Wider screens than 16:9 see past the yard's edges: its wings carry the yard and the counter on,
  // where the town of the shared backdrop showed through. Each wing reaches a little under the
  // yard's edge and draws beneath it, so the yard's filtered rim blends over the wing, not over the
  // town. The yard's wing runs from its right edge to its left one, so it is not mirrored.
  constexpr float kWingWidth = 400;
  for (float side : {-1.f, 1.f}) {
    const float x = 640 + side * (640 + kWingWidth / 2);
    kArt.Picture(Child(parts.kitchen, "Yard Wing", At(x, 360, 0)), "yardWing", kBack - 1).sortingLayer = "Street";
    kArt.Picture(Child(parts.kitchen, "Counter Top Wing", At(x, 555, -0.5f)), "counterTopWing", kBack).flipX = side < 0;
  }
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace

void BuildBbqKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = group_scene::Controller<BBQKitchenManager>(kitchen, "barbecue");
  if (!manager) return;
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
