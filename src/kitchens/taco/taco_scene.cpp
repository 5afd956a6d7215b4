// The taco stand at noon: the hard-shell and bowl makers (or the automatic
// cooker) at the left with the tortilla tray before them, the tubs of dips,
// the cheese and the rice pot along the back, the taco plates and their
// stack on the counter in front, the chips maker and the empanada oven with
// their plates at the right, the flan stand and the bin.

#include "kitchens/taco/taco_scene.h"

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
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
#include "kitchens/taco/taco_art_names.h"
#include "kitchens/taco/taco_cooking.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_plate_rules.h"
#include "kitchens/taco/taco_rice_cooker.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_sounds.h"
#include "kitchens/taco/taco_stations.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace {

using namespace taco;
namespace art = taco_art;
using platform::Node;
using namespace group_scene;

using scene_kit::Child;
using scene_kit::Px;

// The street's art arrives with the city; until it has, the kitchen stands
// without pictures but plays all the same.
std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  const std::shared_ptr<platform::SpriteSheet> sheet = kit::BundleSheet(art::kBundle);
  return sheet ? sheet->Find(name) : nullptr;
}

constexpr group_scene::Art kArt{&Sprite};

using Parts = group_scene::KitchenParts<TacoKitchenManager>;

// Where each part lies on a taco plate, as the counter and the order bubble
// both draw it: the shell first, the toppings heaped in it.
constexpr LayerSpot kTacoLayers[] = {
    {"HardShellTaco", kHardShell, "hardShell_0", {0, 4}, kLayer},
    {"BowlTaco", kBowlShell, "bowlShell_0", {0, 4}, kLayer},
    {"MexicanRice", kMexicanRice, "riceLayer_0", {0, -8}, kLayer + 1},
    {"RefridBeans", kRefriedBeans, "beansLayer_0", {-10, -12}, kLayer + 2},
    {"Guacamole", kGuacamole, "guacamoleLayer_0", {-10, -12}, kLayer + 2},
    {"Salsa", kSalsa, "salsaLayer_0", {-10, -12}, kLayer + 2},
    {"Cheese", kCheese, "cheeseLayer_0", {10, -16}, kLayer + 3},
};
constexpr LayerSpot kChipsLayers[] = {
    {"Chips", kChips, "chips_0", {-10, 0}, kLayer},
    {"Guacamole", kGuacamole, "guacamoleCup", {26, 8}, kLayer + 1},
    {"Salsa", kSalsa, "salsaCup", {26, 8}, kLayer + 1},
    {"Refried_Beans", kRefriedBeans, "beansCup", {26, 8}, kLayer + 1},
};

// Four taco plates along the front of the counter, set out from the stack.
void BuildPlates(Parts& parts) {
  for (int id = 0; id < kTacoPlates; ++id) {
    Node& place = kArt.Place(parts.manager, parts.kitchen, "Taco Plate " + std::to_string(id),
                             At(310 + 115 * static_cast<float>(id), 650), id, {}, kFurniture);
    Touchable(place, {94, 80});
    Node& dish = Child(place, "Item", {0, 0, -0.02f});
    kArt.LevelPicture(parts.manager, dish, art::kTacoPlate, kFood, ApplianceRow(kTableTopPlates));
    group_scene::Dish(parts.manager, dish);
    for (const LayerSpot& l : kTacoLayers) kArt.Layer(dish, l);
    dish.SetActive(false);
    // An empty place is a faint ring on the worktop.
    kArt.Picture(Child(place, "Ring", {0, 0, 0.01f}), art::kPlateRing, kFurniture);
    Node& lock = LockedPlace(place, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.tacoPlates.emplace_back(&place);
  }
  Node& stack = Child(parts.kitchen, "TacoPlatesChunk", At(190, 650));
  kArt.LevelPicture(parts.manager, stack, art::kPlateStack, kStation, ApplianceRow(kTableTopPlates));
  Touchable(stack, {90, 80});
  parts.manager.plateStack = platform::Ref(&stack);
}

Node& Lamp(Node& maker, const char* name, std::string_view sprite, glm::vec2 at, int level) {
  Node& lamp = Child(maker, std::string(name) + std::to_string(level), {Px(at.x), -Px(at.y), -0.03f});
  kArt.Picture(lamp, sprite, kStation + 2);
  lamp.SetActive(false);
  return lamp;
}

// A part of a maker: a picture shown in one state of the cooker.
Node& MakerPart(Node& maker, const std::string& name, std::string_view sprite, int order, bool touch) {
  Node& part = Child(maker, name, {0, Px(2), -0.02f});
  kArt.Picture(part, sprite, order);
  if (touch) Touchable(part, {70, 56});
  part.SetActive(false);
  return part;
}

// Four hard-shell makers on the back row and four bowl makers before them,
// all under one parent that the automatic cooker stands in for.
void BuildMakers(Parts& parts) {
  Node& parent = Child(parts.kitchen, "TacoMakers", {0, 0, 0});
  parts.manager.tacoMaker_FryingPanParentObj = platform::Ref(&parent);
  for (int row = 0; row < 2; ++row) {
    const bool hard = row == 0;
    for (int i = 0; i < 4; ++i) {
      const std::string name = (hard ? "HardShellTacoMaker " : "BowlTacoMaker ") + std::to_string(i);
      Node& maker = Child(parent, name, At(70 + 78 * static_cast<float>(i), hard ? 450 : 540));
      const std::string_view body = hard ? art::kHardShellMaker : art::kBowlMakerOpen;
      kArt.LevelPicture(parts.manager, maker, body, kStation, ApplianceRow(hard ? kHardShellMakers : kBowlMakers));
      Touchable(maker, {74, 70});
      auto& cooker = maker.AddComponent<TacoCooking>();
      cooker.tacoCookerID = hard ? i : 4 + i;
      const int layer = kFood;
      cooker.rawObjectRef = platform::Ref(&MakerPart(maker, "TortillaRaw", "tortilla_0", layer, false));
      if (hard) {
        cooker.cookingObjectRef = platform::Ref(&MakerPart(maker, "TacoCooking", "tortilla_0", layer, false));
      } else {
        Node& closed = MakerPart(maker, "BowlTacoCooking", Level(art::kBowlMakerClosed, 0), kStation + 1, false);
        parts.manager.levelLooks.push_back({platform::Ref(closed.GetComponent<platform::SpriteRenderer>()),
                                            ApplianceRow(kBowlMakers), kArt.Levels(art::kBowlMakerClosed)});
        cooker.cookingObjectRef = platform::Ref(&closed);
      }
      Node& cooked = MakerPart(maker, hard ? "HardTacoCooked" : "BowlTacoCooked",
                               Level(hard ? art::kHardShell : art::kBowlShell, 0), layer, true);
      auto& tag = cooked.AddComponent<IngredientDetails>();
      tag.ID = hard ? kHardShell : kBowlShell;
      cooker.cookedObjectRef = platform::Ref(&cooked);
      Node& burnt = MakerPart(maker, hard ? "Taco_Burned" : "BowlTaco_Burned",
                              hard ? art::kHardShellBurnt : art::kBowlShellBurnt, layer, true);
      burnt.AddComponent<IngredientDetails>().ID = -1;
      cooker.burnedObjectRef = platform::Ref(&burnt);
      for (int level = 0; level < 4; ++level) {
        cooker.redLight.emplace_back(&Lamp(maker, "RedLight", art::kLampBusy, {28, 26}, level));
        cooker.greenLight.emplace_back(&Lamp(maker, "GreenLight", art::kLampReady, {28, 26}, level));
      }
      maker.SetActive(false);
      (hard ? parts.manager.appliance_HardShellTacoMaker : parts.manager.appliance_BowlTacoMaker).emplace_back(&maker);
    }
  }
  // The tortilla tray before the makers.
  parts.manager.heldLooks.push_back({"PlainTortilla_", kPlainTortilla, kArt.Levels(art::kTortilla)});
  for (int level = 0; level < 4; ++level) {
    Node& tray = Child(parts.kitchen, Level("PlainTortilla_", level), At(80, 650));
    kArt.Picture(tray, Level(art::kTortillaTray, level), kStation);
    Touchable(tray, {110, 80});
    auto& tag = tray.AddComponent<IngredientDetails>();
    tag.ID = kPlainTortilla;
    tray.SetActive(false);
    parts.manager.plainTortilla.emplace_back(&tray);
  }
}

// The automatic cooker: one machine, a hard-shell side and a bowl side, each
// dropping its shell down a chute into the tray on its front, where it is
// picked up. It stands in for both rows of makers, so it spans their shelf
// boards and its feet rest on the lower one.
void BuildAutoCooker(Parts& parts) {
  Node& machine = Child(parts.kitchen, "AutoCooker", At(185, 490));
  kArt.Picture(machine, art::kAutoCooker, kStation);
  parts.manager.autoCooker = platform::Ref(&machine);
  Node& rollers = Child(machine, "Rollers", {0, Px(30), -0.01f});
  kArt.Picture(rollers, art::kAutoRollers, kStation + 1);
  rollers.SetActive(false);
  for (int side = 0; side < 2; ++side) {
    const bool hard = side == 0;
    Node& cookerNode =
        Child(machine, hard ? "AutoCooker HardShell" : "AutoCooker Bowl", {Px(hard ? -70.f : 70.f), 0, -0.02f});
    auto& cooker = cookerNode.AddComponent<TacoCooking>();
    cooker.automaticInScene = true;
    cooker.tacoCookerID = hard ? 0 : 1;
    cooker.autoCookerStartPos = {0, Px(20), -0.01f};
    cooker.autoCookerEndPos = {0, -Px(26), -0.01f};  // in the tray, inside the machine's outline
    cooker.autoCookerMoveSpeed = 3;
    cooker.autoAnimator = platform::Ref(&rollers);
    Node& shell = Child(cookerNode, hard ? "HardTacoCooked" : "BowlTacoCooked", cooker.autoCookerEndPos);
    kArt.Picture(shell, Level(hard ? art::kHardShell : art::kBowlShell, 0), kFood);
    Touchable(shell, {70, 56});
    shell.AddComponent<IngredientDetails>().ID = hard ? kHardShell : kBowlShell;
    shell.SetActive(false);
    cooker.cookedObjectRef = platform::Ref(&shell);
    for (int level = 0; level < 4; ++level) {
      cooker.redLight.emplace_back(&Lamp(cookerNode, "RedLight", art::kLampBusy, {0, -40}, level));
      cooker.greenLight.emplace_back(&Lamp(cookerNode, "GreenLight", art::kLampReady, {0, -40}, level));
    }
  }
  machine.SetActive(false);
}

// The dips, the cheese and the rice pot along the back; a touch copies a portion.
void BuildTubs(Parts& parts) {
  struct Tub {
    NodeList TacoKitchenManager::* list;
    const char* name;
    int id;
    std::string_view tub, portion;
    float x;
  };
  const Tub tubs[] = {
      {&TacoKitchenManager::guacamole, "Guacamole_", kGuacamole, art::kGuacamoleTub, art::kGuacamole, 420},
      {&TacoKitchenManager::salsa, "Salsa_", kSalsa, art::kSalsaTub, art::kSalsa, 500},
      {&TacoKitchenManager::refriedBeans, "RefriedBeans_", kRefriedBeans, art::kBeansTub, art::kBeans, 580},
      {&TacoKitchenManager::cheese, "Cheese_", kCheese, art::kCheeseTray, art::kCheese, 660},
  };
  for (const Tub& t : tubs) {
    parts.manager.heldLooks.push_back({t.name, t.id, kArt.Levels(t.portion)});
    kArt.Tubs(parts.kitchen, parts.manager.*t.list, t.name, t.id, t.tub, At(t.x, 460), {76, 76}, kStation);
  }
}

// The rice cooker at the end of the back shelf, one body per cooker level,
// and below it a shelf of places for the cooked portions, as many as the
// finest cooker fills.
void BuildRiceCooker(Parts& parts) {
  constexpr int kPlaces = 5;
  Node& corner = Child(parts.kitchen, "Rice Corner");
  auto& cooker = corner.AddComponent<MexicanRiceCooker>();
  for (int level = 0; level < 4; ++level) {
    // The body's frame stands 10 px above its pot's middle: the raw rice sits
    // in its mouth, the lamps on its front panel.
    Node& body = Child(corner, "MexicanRiceMaker", At(755, 456));
    kArt.Picture(body, Level(art::kRiceMakerOpen, level), kStation);
    Touchable(body, {76, 76});
    cooker.appliance_MexicanaRiceMaker.emplace_back(&body);
    cooker.openSprites.push_back(Sprite(Level(art::kRiceMakerOpen, level)));
    cooker.closeSprites.push_back(Sprite(Level(art::kRiceMakerClosed, level)));
    Node& raw = Child(body, "Raw Rice", {0, Px(9), -0.01f});
    kArt.Picture(raw, art::kRiceRaw, kStation + 1);
    cooker.rawAppetizer.emplace_back(&raw);
    const auto lamp = [&](const char* name, std::string_view sprite, NodeList& into) {
      Node& l = Child(body, name, {0, -Px(21), -0.02f});
      kArt.Picture(l, sprite, kStation + 1);
      l.SetActive(false);
      into.emplace_back(&l);
    };
    lamp("RedLight Open", art::kLampBusy, cooker.redLightForMexicanRiceOpen);
    lamp("GreenLight Open", art::kLampReady, cooker.greenLightForMexicanRiceOpen);
    lamp("RedLight Close", art::kLampBusy, cooker.redLightForMexicanRiceClose);
    lamp("GreenLight Close", art::kLampReady, cooker.greenLightForMexicanRiceClose);
    body.SetActive(false);
  }
  Node& shelf = Child(corner, "Rice Shelf", At(640, 572, -0.5f));
  kArt.Picture(shelf, art::kRiceShelf, kFurniture);
  for (int i = 0; i < kPlaces; ++i) {
    Node& place = Child(corner, "Rice Place " + std::to_string(i), At(520 + 60 * static_cast<float>(i), 552));
    kArt.Picture(place, art::kRicePlace, kFurniture);
    Node& portion = Child(place, "MexicanRice_0", {0, 0, -0.02f});
    kArt.Picture(portion, Level(art::kRice, 0), kFood);
    Touchable(portion, {58, 50});
    portion.AddComponent<IngredientDetails>().ID = kMexicanRice;
    portion.SetActive(false);
    place.SetActive(false);
    cooker.potatoWedges.emplace_back(&place);
  }
  cooker.portionSprites = kArt.Levels(art::kRice);
  parts.manager.heldLooks.push_back({"MexicanRice_", kMexicanRice, kArt.Levels(art::kRice)});
  parts.manager.mexicanRiceManager = platform::Ref(&cooker);
  parts.manager.riceCorner = platform::Ref(&corner);
  corner.SetActive(false);
}

// The chips maker or the empanada oven: the body the player taps and its plates below it.
PlateBatchCooker& BuildBatch(Parts& parts, const char* name, std::string_view body, glm::vec3 at, const char* dishName,
                             int firstId, int ingredient, int row, bool chips) {
  Node& appliance = Child(parts.kitchen, name, at);
  kArt.LevelPicture(parts.manager, appliance, body, kStation, ApplianceRow(row));
  Touchable(appliance, {120, 100});
  auto& cooker = appliance.AddComponent<PlateBatchCooker>();
  cooker.ingredient = ingredient;
  cooker.applianceRow = row;
  cooker.city = kCity;
  Node& busy = Child(appliance, "Busy", {Px(44), Px(36), -0.02f});
  kArt.Picture(busy, art::kLampBusy, kStation + 1);
  busy.SetActive(false);
  cooker.busyLight = platform::Ref(&busy);
  Node& ready = Child(appliance, "Ready", {Px(44), Px(16), -0.02f});
  kArt.Picture(ready, art::kLampReady, kStation + 1);
  cooker.idleLight = platform::Ref(&ready);
  for (int i = 0; i < 3; ++i) {
    Node& spot =
        kArt.Place(parts.manager, parts.kitchen, std::string(name) + " Spot " + std::to_string(i),
                   at + glm::vec3{Px(-70 + 70 * static_cast<float>(i)), -Px(92), 0}, firstId + i, {}, kFurniture);
    Node& dish = Child(spot, dishName, {0, 0, -0.02f});
    kArt.Picture(dish, "", kFood);
    Touchable(dish, {68, 60});
    group_scene::Dish(parts.manager, dish);
    // The basket or the plate comes with what the appliance lays in it.
    kArt.Layer(dish, chips ? "Basket" : "Plate", ingredient, chips ? Level(art::kChipsBasket, 0) : art::kEmpanadaPlate,
               {0, 4}, kFood);
    if (chips) {
      for (const LayerSpot& l : kChipsLayers) kArt.Layer(dish, l);
    } else {
      kArt.Layer(dish, "Empanada", kEmpanada, Level(art::kEmpanada, 0), {0, 0}, kLayer);
    }
    dish.SetActive(false);
    spot.SetActive(false);
    cooker.plates.emplace_back(&dish);
  }
  appliance.SetActive(false);
  return cooker;
}

void BuildAppliances(Parts& parts) {
  auto& chips =
      BuildBatch(parts, "Chips_Maker", art::kChipsMaker, At(910, 450), "NachoItem", 4, kChips, kChipsMaker, true);
  chips.closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  chips.startSound = TacoSound::SFX_TORTILA_CHIPS_MAKER_TACO_COOKING;
  chips.readySound = TacoSound::SFX_TORTILA_CHIPS_MAKER_TACO_COMPLETE;
  chips.onReady = taco_lessons::ChipsReady;
  parts.manager.chipsManager = platform::Ref(&chips);
  parts.manager.chipsMaker = platform::Ref(&chips.node());
  auto& oven = BuildBatch(parts, "Empanada_Oven", art::kEmpanadaOven, At(1130, 450), "Empanada_Plate", 7, kEmpanada,
                          kEmpanadaOven, false);
  oven.closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  oven.startSound = TacoSound::SFX_EMPANANDA_OVEN_TACO_COOKING;
  oven.readySound = SoundState::SFX_ITEM_READY;
  parts.manager.empanadaManager = platform::Ref(&oven);
  parts.manager.empanadaOven = platform::Ref(&oven.node());
}

// The flan stand before the chips: two rows of four flans, and beside them
// the jug of caramel they are served with, finer as the flan is upgraded.
void BuildFlanStand(Parts& parts) {
  static constexpr group_scene::DessertStandLook kLook{
      "Flan", "Flan", art::kFlanStand, {170, 80}, art::kFlan, art::kFlanShadow, -54, 36, 14, -8};
  SpecialItem2& stand = kArt.DessertStand(parts.kitchen, 960, 655, TacoFlan(), kLook, kStation, kFood);
  Node& caramel = Child(parts.kitchen, "FlanCaramel", At(1062, 648));
  stand.companion = platform::Ref(&kArt.Picture(caramel, Level(art::kFlanCaramel, 0), kFood));
  for (int level = 0; level < 4; ++level)
    stand.companionSprites.push_back(Sprite(Level(art::kFlanCaramel, std::min(level, 2))));
  caramel.SetActive(false);
}

void BuildBin(Parts& parts) {
  parts.manager.dustbin =
      platform::Ref(&kArt.Bin(parts.kitchen, At(1210, 650), {90, 110}, art::kDustbin, art::kDustbin, kStation));
}

// A product as the order bubble shows it: a plate with its shell and
// toppings, a basket of chips with its dip, an empanada, a flan.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.front() < 0) {
    kArt.Picture(icon, Level(art::kFlan, 0), kFood);
    return;
  }
  if (id == kEmpanadaDish) {
    kArt.Picture(icon, art::kEmpanadaPlate, kFood);
    Node& layer = Child(icon, "Layer" + std::to_string(kEmpanada), {0, 0, -0.01f});
    kArt.Picture(layer, Level(art::kEmpanada, 0), kLayer + 1);
    return;
  }
  const bool chips = IsChips(id);
  kArt.Picture(icon, chips ? Level(art::kChipsBasket, 0) : Level(art::kTacoPlate, 0), kFood);
  for (int part : recipe) {
    for (const LayerSpot& l :
         chips ? std::span<const LayerSpot>(kChipsLayers) : std::span<const LayerSpot>(kTacoLayers)) {
      if (l.id != part) continue;
      Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(l.at.x), -Px(l.at.y), -0.01f});
      kArt.Picture(layer, l.sprite, l.order + 1);
      layer.AddComponent<IngredientDetails>().ID = part;  // the bubble repaints it by its row
    }
  }
}

void BuildCounter(Parts& parts) {
  kArt.Counter(parts.kitchen, parts.manager, art::kCoinPile, kCoin, kFirstProduct, ProductIngredients(), DressDish);
}

}  // namespace

void BuildTacoKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = group_scene::Controller<TacoKitchenManager>(kitchen, "taco");
  if (!manager) return;
  Parts parts{scene, kitchen, *manager};
  scene_kit::CatchAll(kitchen, kCatchAllZ);
  BuildPlates(parts);
  BuildAppliances(parts);
  BuildMakers(parts);
  BuildAutoCooker(parts);
  BuildTubs(parts);
  BuildRiceCooker(parts);
  BuildFlanStand(parts);
  BuildBin(parts);
  BuildCounter(parts);
}

}  // namespace kalvette
