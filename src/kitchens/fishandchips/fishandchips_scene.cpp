#include "kitchens/fishandchips/fishandchips_scene.h"

#include <span>
#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "kitchen/group_scene_kit.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/fishandchips/fishandchips_fryers.h"
#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"
#include "kitchens/fishandchips/fishandchips_plate_rules.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_stations.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace {

using namespace fishandchips;
namespace Rows = FishAndChipsRows;
using platform::Node;
using namespace group_scene;

using scene_kit::Child;
using scene_kit::Px;

constexpr std::string_view kBundle = "fish_and_chips";

std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  const std::shared_ptr<platform::SpriteSheet> sheet = kit::BundleSheet(kBundle);
  return sheet ? sheet->Find(name) : nullptr;
}

constexpr group_scene::Art kArt{&Sprite};

using Parts = group_scene::KitchenParts<FishAndChipsKitchenManager>;

// Where each part lies on a plate, as the counter and the bubble both draw
// it: the cod across the middle, the chips in their cone at the back left,
// the peas in their dish at the back right and the sauces dotted in front.
struct LayerLook {
  int id;
  const char* name;  // the layer's object name
  const char* stem;  // its pictures, by its row's level ("" + level), or one picture for every level
  bool byLevel;
  glm::vec2 at;
  int order;
};
constexpr LayerLook kPlateLayers[] = {
    {kChips, "Hcp", "ChipsOnPlate_", true, {-24, -10}, kLayer},
    {kMushyBeans, "Mbns", "MushyPeasOnPlate_", true, {24, -10}, kLayer},
    {kCod, "Cod", "CODFish_Cooked_", true, {0, 4}, kLayer + 1},
    {kKetchup, "Kp", "KetchUpSauceOnplate_Picker", false, {-18, 12}, kLayer + 2},
    {kMustard, "Md", "MustardSauceOnplate_Picker", false, {18, 13}, kLayer + 2},
};

std::string LayerSprite(const LayerLook& l, int level) {
  return l.byLevel ? Level(l.stem, level) : std::string(l.stem);
}

Row LayerRow(int id) { return IngredientRow(RowOf(id)); }

void Layer(Parts& parts, Node& dish, const LayerLook& l) {
  Node& part = Child(dish, l.name, {Px(l.at.x), -Px(l.at.y), -0.001f * static_cast<float>(l.order)});
  auto& picture = kArt.Picture(part, LayerSprite(l, 0), l.order);
  parts.manager.levelLooks.push_back(
      {platform::Ref(&picture), LayerRow(l.id), l.byLevel ? kArt.Levels(l.stem) : kArt.Same(l.stem)});
  part.AddComponent<IngredientDetails>().ID = l.id;
  if (l.id == kCod) kArt.Picture(Child(part, "Shadow", {0, -Px(4), 0.0005f}), "CODOnPlate_Shadow", l.order - 1);
  part.SetActive(false);
}

// Five plates along the marble shelf in the middle, set out from the stack.
void BuildPlates(Parts& parts) {
  for (int id = 0; id < kServingPlaceCount; ++id) {
    Node& plate = Child(parts.kitchen, "FishPlate " + std::to_string(id), At(548 + 104 * static_cast<float>(id), 470));
    kArt.Picture(plate, "plateSpot", kFurniture);
    auto& details = plate.AddComponent<PlateDetails>();
    details.ID = id;
    details.isEmpty = true;
    details.isUnlocked = true;
    Touchable(plate, {100, 84});
    parts.manager.slab.emplace_back(&plate);
    Node& dish = Child(plate, "Item", {0, 0, -0.02f});
    kArt.LevelPicture(parts.manager, dish, "Plate_", kFood, ApplianceRow(Rows::kPlateStack));
    auto& manager = dish.AddComponent<ProductManager>();
    manager.item = platform::Ref(&dish);
    manager.rules = parts.manager.street().Plates();
    for (const LayerLook& l : kPlateLayers) Layer(parts, dish, l);
    dish.SetActive(false);
    Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.servingPlates.emplace_back(&plate);
  }
}

// The fryer range at the left: five cod pans over the gas, the batter trays
// and the raw cod tray in front of them. The batter trays come first, so a
// battered cod is found before the tray it was dipped from.
void BuildRange(Parts& parts) {
  Node& range = Child(parts.kitchen, "Range", At(258, 505, -0.9f));
  kArt.Picture(range, "range", kFurniture);
  for (int t = 0; t < kBatterTrays; ++t) {
    Node& tray = Child(parts.kitchen, "BeerBatter " + std::to_string(t), At(168 + 90 * static_cast<float>(t), 562));
    kArt.Picture(tray, "BatterTray_0", kStation);
    Node& cod = Child(tray, std::string(kBattered) + " " + std::to_string(t), {0, 0, -0.02f});
    kArt.Picture(cod, "BatterTrayCod_0", kFood);
    Touchable(cod, {84, 64});
    cod.SetActive(false);
    Node& lock = LockedPlace(tray, "Lock", {0, 0, -0.05f}, kLock, 22);
    parts.manager.beerBatter.emplace_back(&tray);
    parts.manager.beerBatterlock.emplace_back(&lock);
    parts.manager.beerBatterCodRaw.emplace_back(&cod);
  }
  const FindPicture find = [](std::string_view name) { return Sprite(name); };
  static const std::string kBare[] = {"BatterTray_0", "BatterTray_1", "BatterTray_2", "BatterTray_3"};
  static const std::string kWithCod[] = {"BatterTrayCod_0", "BatterTrayCod_1", "BatterTrayCod_2", "BatterTrayCod_3"};
  for (int level = 0; level < 4; ++level) {
    Beerbatter looks;
    looks.beerbatterSpriteName.assign(kBatterTrays, kBare[level]);
    looks.beerbatterSpriteWithCodName.assign(kBatterTrays, kWithCod[level]);
    looks.Bind(find);
    parts.manager.beerbatter.push_back(std::move(looks));
  }
  for (int level = 0; level < 4; ++level) {
    Node& tray = Child(parts.kitchen, Level("CodChunk_", level), At(78, 562));
    kArt.Picture(tray, Level("CodChunk_", level), kStation);
    Touchable(tray, {84, 70});
    tray.SetActive(false);
    parts.manager.codChunk.emplace_back(&tray);
  }
  for (int i = 0; i < kPans; ++i) {
    Node& pan = Child(parts.kitchen, "Cod Pan " + std::to_string(i), At(78 + 90 * static_cast<float>(i), 452));
    kArt.LevelPicture(parts.manager, pan, "Skillet_", kStation, ApplianceRow(Rows::kCodPans));
    auto& details = pan.AddComponent<FryingPanDetails>();
    details.ID = i;
    Node& cod = Child(pan, "Cod_Empty", {0, Px(2), -0.02f});
    kArt.Picture(cod, "CodRaw_0", kFood);
    Touchable(cod, {80, 56});
    cod.SetActive(false);
    Node& lock = LockedPlace(pan, "Lock", {0, 0, -0.05f}, kLock, 22);
    parts.manager.panLocks.emplace_back(&lock);
    parts.manager.fryingPan.emplace_back(&pan);
    LockedStandInFor(range, pan, Sprite("Skillet_0"), kStation, 22);
  }
  parts.manager.rawCodSprites = kArt.Levels("CodRaw_");
  parts.manager.cookedCodSprites = kArt.Levels("CodFried_");
  parts.manager.burntCodSprites = kArt.Levels("CodBurnt_");
}

// The plate stack and the sauce caddy along the front at the left: ketchup
// and mustard in squeeze bottles, mushy peas in their pot.
void BuildSides(Parts& parts) {
  for (int level = 0; level < 4; ++level) {
    Node& stack = Child(parts.kitchen, Level("PlateChunk_", level), At(80, 662));
    kArt.Picture(stack, Level("PlateChunk_", level), kStation);
    Touchable(stack, {96, 80});
    stack.SetActive(false);
    parts.manager.plateChunk.emplace_back(&stack);
  }
  struct Pot {
    NodeList FishAndChipsKitchenManager::* list;
    const char* name;
    int id;
    const char* sprite;
    float x;
  };
  const Pot pots[] = {
      {&FishAndChipsKitchenManager::ketchupChunk, "Ketchup_", kKetchup, "Ketchup_", 178},
      {&FishAndChipsKitchenManager::mustardChunk, "Mustard_", kMustard, "MustardSauce_", 250},
      {&FishAndChipsKitchenManager::mushyBeansChunk, "MushyBeans_", kMushyBeans, "MushyPeasPot_", 326},
  };
  for (const Pot& p : pots) {
    for (int level = 0; level < 4; ++level) {
      Node& pot = Child(parts.kitchen, Level(p.name, level), At(p.x, 660));
      kArt.Picture(pot, Level(p.sprite, level), kStation);
      Touchable(pot, {p.id == kMushyBeans ? 92.f : 60.f, 90});
      auto& record = pot.AddComponent<IngredientDetails>();
      record.ID = p.id;
      pot.SetActive(false);
      (parts.manager.*p.list).emplace_back(&pot);
    }
  }
}

// The chips fryer in the middle of the front, with three paper cones beside it.
void BuildChipsFryer(Parts& parts) {
  Node& body = Child(parts.kitchen, "DeepFryer", At(545, 600));
  auto& fryer = body.AddComponent<HandCutChipsFryer>();
  fryer.deepFryerParent = platform::Ref(&kArt.Picture(body, "Fryer_Empty_0", kStation));
  Touchable(body, {132, 104});
  fryer.fryerParticle = platform::Ref(&scene_kit::Effect(body, "Frying", {0, Px(30), -0.03f}, kFood + 1));
  const FindPicture find = [](std::string_view name) { return Sprite(name); };
  fryer.AssignSprites(find);
  for (int i = 0; i < kChipsSlots; ++i) {
    const glm::vec3 at = At(640 + 52 * static_cast<float>(i), 606);
    Node& tissue = Child(parts.kitchen, "Tissue " + std::to_string(i), at + glm::vec3{0, -Px(22), 0.01f});
    kArt.Picture(tissue, "ChipsPaper", kStation + 1);
    tissue.SetActive(false);
    fryer.handCutChipsTissue.emplace_back(&tissue);
    Node& slot = Child(parts.kitchen, "ChipsSlot " + std::to_string(i), at);
    kArt.Picture(slot, "PotatoChips_0", kFood);
    Node& portion = Child(slot, "HandCutChips_" + std::to_string(i), {0, 0, -0.01f});
    kArt.Picture(portion, "PotatoChips_0", kFood);
    Touchable(portion, {56, 80});
    portion.AddComponent<IngredientDetails>().ID = kChips;
    slot.SetActive(false);
    fryer.slots.emplace_back(&slot);
  }
  parts.manager.chipsFryer = platform::Ref(&fryer);
  parts.manager.deepFryer = platform::Ref(&body);
}

// The crumpet pan: a griddle with three rings and a lamp that says whether it bakes.
void BuildCrumpetPan(Parts& parts) {
  Node& body = Child(parts.kitchen, "CrumpetPan", At(895, 596));
  body.SetLocalScale(glm::vec3(0.85f));
  auto& pan = body.AddComponent<CrumpetPanmaker>();
  pan.crumpetPan = platform::Ref(&kArt.Picture(body, "CrumpetPan_0", kStation));
  const FindPicture find = [](std::string_view name) { return Sprite(name); };
  pan.AssignSprites(find);
  Node& touch = Child(body, "Crumpetpan", {0, 0, -0.01f});
  Touchable(touch, {170, 96});
  for (int n = 0; n < kCrumpetPlaces; ++n) {
    Node& batter = Child(body, "Batter " + std::to_string(n), {0, 0, -0.02f});
    kArt.Picture(batter, Level("CrumpetBatter_", n), kFood);
    batter.SetActive(false);
    pan.crumpetBatterRaw.emplace_back(&batter);
  }
  for (int i = 0; i < kCrumpetPlaces; ++i) {
    Node& crumpet = Child(body, "Crumpet_" + std::to_string(i), {Px(-80 + 80 * static_cast<float>(i)), -Px(4), -0.03f});
    kArt.Picture(crumpet, "Crumpet_0", kFood + 1);
    crumpet.AddComponent<ProductDetails>();
    Touchable(crumpet, {88, 64});
    crumpet.SetLocalScale(glm::vec3(0.6f));
    crumpet.SetActive(false);
    pan.slots.emplace_back(&crumpet);
  }
  // The lamps stand on a holder of their own, hidden with the pan while it is locked.
  Node& lamps = Child(body, "Lamps", {Px(112), Px(30), -0.02f});
  parts.manager.crumpetLamps = platform::Ref(&lamps);
  Node& red = Child(lamps, "RedLight");
  kArt.Picture(red, "lampRed", kStation + 1);
  Node& green = Child(lamps, "GreenLight");
  kArt.Picture(green, "lampGreen", kStation + 1);
  red.SetActive(false);
  pan.RedLight = platform::Ref(&red);
  pan.GreenLight = platform::Ref(&green);
  parts.manager.crumpetPanmaker = platform::Ref(&pan);
  parts.manager.crumpetPan = platform::Ref(&body);
}

// The cider taps on the back wall at the right: a brass font with four
// taps, a dimpled glass under each, and on each tap its knob, pulled
// forward while the glass fills and upright once it is full.
void BuildCider(Parts& parts) {
  Node& body = Child(parts.kitchen, "Cider Taps", At(1130, 470));
  kArt.LevelPicture(parts.manager, body, "CiderTap_", kStation, ApplianceRow(Rows::kCiderTaps));
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &FishAndChipsCider();
  for (int level = 0; level < 4; ++level)
    machine.colaSprites.push_back({{Sprite("GlassEmpty"), Sprite(Level("CiderGlass_", level))}});
  for (int i = 0; i < kCiderTaps; ++i) {
    Node& stand = Child(body, "Spout" + std::to_string(i), {Px(-81 + 54 * static_cast<float>(i)), -Px(26), -0.05f});
    kArt.Spout(machine, stand, i, {"Cider Glass", "GlassEmpty", {46, 64}, 34, 18}, kFood);
    for (const bool on : {true, false}) {
      Node& knob = Child(stand, on ? "Knob On" : "Knob Off", {-Px(4), Px(95), -0.02f});
      kArt.Picture(knob, on ? "ciderKnobOn" : "ciderKnobOff", kStation + 1).SetEnabled(!on);
      (on ? parts.manager.nobOnBeverage : parts.manager.nobOffBeverage).emplace_back(&knob);
    }
  }
  parts.manager.ciderTaps = platform::Ref(&machine);
}

// The cherry tarts on a cake stand at the right: two rows of four slices.
void BuildTartStand(Parts& parts) {
  static constexpr group_scene::DessertStandLook kLook{"Tart",     "Cherry Tart", "TartStand", {176, 84}, "CherryTart_",
                                                       "slotSpot", -57,           38,          12,        -10};
  kArt.DessertStand(parts.kitchen, 1095, 664, FishAndChipsCherryTart(), kLook, kStation, kFood);
}

// The food warmer at the front of the range: a glass cabinet with four
// heated places, two by two, where a fried cod waits without burning.
void BuildWarmer(Parts& parts) {
  Node& body = Child(parts.kitchen, "FoodWarmer", At(420, 652));
  kArt.Picture(body, "FoodWarmer", kStation);
  for (int i = 0; i < kWarmerPlaces; ++i) {
    const glm::vec3 local{Px(-23 + 46 * static_cast<float>(i % 2)), Px(i < 2 ? 14.f : -18.f), -0.02f};
    Node& place = Child(body, "Storage " + std::to_string(i), local);
    Touchable(place, {46, 32});
    Node& cod = Child(place, kWarmerEmpty, {0, 0, -0.01f});
    kArt.Picture(cod, "", kFood + i / 2);
    Touchable(cod, {46, 32});
    cod.AddComponent<IngredientDetails>().ID = -1;
    cod.SetLocalScale(glm::vec3(0.46f));
    cod.SetActive(false);
    Node& glow = Child(place, "Warm", {0, -Px(6), 0.005f});
    kArt.Picture(glow, "warmGlow", kStation + 1);
    glow.SetActive(false);
    parts.manager.storage.emplace_back(&place);
  }
  body.SetActive(false);
  parts.manager.foodWarmer = platform::Ref(&body);
}

void BuildBin(Parts& parts) {
  parts.manager.dustbin =
      platform::Ref(&kArt.Bin(parts.kitchen, At(1232, 650), {90, 110}, "binClosed", "binOpen", kStation));
}

// A product as the order bubble shows it: a plate with its parts, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.empty() || recipe.front() < 0) {
    kArt.Picture(icon, id == kCrumpet ? "Crumpet_0" : id == kCider ? "CiderGlass_0" : "CherryTart_0", kFood);
    return;
  }
  kArt.Picture(icon, "Plate_0", kFood);
  for (int part : recipe) {
    for (const LayerLook& l : kPlateLayers) {
      if (l.id != part) continue;
      Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(l.at.x), -Px(l.at.y), -0.001f * l.order});
      kArt.Picture(layer, LayerSprite(l, 0), l.order);
      layer.AddComponent<IngredientDetails>().ID = part;  // the bubble repaints it by its row
    }
  }
}

void BuildCounter(Parts& parts) {
  // The places stand where the first street's do.
  kArt.Counter(parts.kitchen, parts.manager, "coinPile", kCoin, kFirstProduct, ProductIngredients(), DressDish);
}

}  // namespace

void BuildFishAndChipsKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = group_scene::Controller<FishAndChipsKitchenManager>(kitchen, "fish-and-chips");
  if (!manager) return;
  Parts parts{scene, kitchen, *manager};
  // The shop's wall, awning, counter and worktop come from the street's sheet
  // (the level lays them out); the kitchen adds the catch-all behind its stations.
  scene_kit::CatchAll(kitchen, kCatchAllZ);
  BuildPlates(parts);
  BuildRange(parts);
  BuildSides(parts);
  BuildChipsFryer(parts);
  BuildCrumpetPan(parts);
  BuildCider(parts);
  BuildTartStand(parts);
  BuildWarmer(parts);
  BuildBin(parts);
  BuildCounter(parts);
}

}  // namespace kalvette
