// The corner deli: the cola machine at the left, the grill bank across the
// back with the soup pot and the cookie jar stand beside it, four plates on
// the butcher block in the middle and the seven trays along its front edge,
// bread first.

#include "kitchens/sandwich/sandwich_scene.h"

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/potato_wedges_manager.h"
#include "appliances/row_drink_filling.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/sandwich/sandwich_kitchen_manager.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_sounds.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "shell/widgets/sprites.h"
#include "state/stored_desserts.h"

namespace kalvette {
namespace {

using namespace sandwich;
using platform::Node;
using scene_kit::Child;
using scene_kit::Px;

constexpr float kStationZ = -1.0f, kCatchAllZ = -0.1f;
enum Order : int { kBack = 0, kFurniture = 2, kStation = 4, kFood = 6, kLayer = 7, kLock = 12, kCoin = 6 };

// The street's art arrives with the city; until it has, the kitchen stands
// without pictures but plays all the same.
std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  const std::shared_ptr<platform::SpriteSheet> sheet = kit::BundleSheet("sandwich");
  return sheet ? sheet->Find(name) : nullptr;
}

glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }

platform::SpriteRenderer& Picture(Node& node, std::string_view sprite, int order) {
  return scene_kit::Picture(node, sprite.empty() ? nullptr : Sprite(sprite), order);
}

void Touchable(Node& node, glm::vec2 pixels) { scene_kit::Touchable(node, {Px(pixels.x), Px(pixels.y)}); }

std::string Level(std::string_view stem, int level) { return std::string(stem) + std::to_string(level); }

SpriteList Levels(std::string_view stem, int count = 4) {
  SpriteList list;
  for (int level = 0; level < count; ++level) list.push_back(Sprite(Level(stem, level)));
  return list;
}

SpriteList Same(std::string_view name, int count = 4) {
  return SpriteList(static_cast<std::size_t>(count), Sprite(name));
}

struct Parts {
  platform::Scene& scene;
  Node& kitchen;
  SandwichKitchenManager& manager;
};

void FillLooks(SandwichLooks& looks);

// The layers' pictures, raw, toasted and burnt, by layer index.
const SandwichLooks& Looks() {
  static const SandwichLooks looks = [] {
    SandwichLooks l;
    FillLooks(l);
    return l;
  }();
  return looks;
}

void FillLooks(SandwichLooks& looks) {
  struct Names {
    std::string_view raw, toasted, burnt;
    bool byLevel;
  };
  // By layer index: top bread, onion, lettuce, tomato, avocado, ham, cheese, bottom bread.
  const Names names[8] = {
      {"RawBread_", "GrilledBread_", "BurnedBread_Down", true},
      {"OnionSlice", "OnionSlice_Cooked", "OnionSlice_Burnt", false},
      {"LettuceSlice", "LettuceSlice_Cooked", "LettuceSlice_Burnt", false},
      {"TomatoSlice", "TomatoSlice_Cooked", "TomatoSlice_Burnt", false},
      {"AvocadoSlice", "AvocadoSlice_Cooked", "AvocadoSlice_Burnt", false},
      {"HamSlice", "HamSlice_Cooked", "HamSlice_Burnt", false},
      {"CheeseSlice", "CheeseSlice_Cooked", "CheeseSlice_burnt", false},
      {"RawBread_Down_", "GrilledBread_Down_", "BurnedBread_Down", true},
  };
  for (std::size_t j = 0; j < 8; ++j) {
    looks.raw[j] = names[j].byLevel ? Levels(names[j].raw) : Same(names[j].raw);
    looks.toasted[j] = names[j].byLevel ? Levels(names[j].toasted) : Same(names[j].toasted);
    looks.burnt[j] = Same(names[j].burnt);
  }
}

// A sandwich object: its eight layers, hidden, from the top slice down.
void Layers(Node& sandwich, const SandwichLooks& looks, int firstOrder) {
  for (std::size_t j = 0; j < kLayers.size(); ++j) {
    Node& layer = Child(sandwich, kLayers[j].name, {0, 0, -0.001f * static_cast<float>(8 - j)});
    scene_kit::Picture(layer, looks.raw[j].empty() ? nullptr : looks.raw[j][0],
                       firstOrder + static_cast<int>(kLayers.size() - j));
    layer.AddComponent<IngredientDetails>().ID = kLayers[j].id;
    layer.SetActive(false);
  }
}

ProductManager& Dish(Parts& parts, Node& dish) {
  auto& manager = dish.AddComponent<ProductManager>();
  manager.item = platform::Ref(&dish);
  manager.rules = parts.manager.street().Plates();
  return manager;
}

// Four plates on the butcher block; the first three full size, the fourth a little smaller.
void BuildPlates(Parts& parts) {
  for (int id = 0; id < 4; ++id) {
    Node& place = Child(parts.kitchen, "Plate " + std::to_string(id), At(290 + 130 * static_cast<float>(id), 566));
    platform::SpriteRenderer& look = Picture(place, "plate_0", kFurniture);
    parts.manager.levelLooks.push_back({platform::Ref(&look), ApplianceRow(kPlates), Levels("plate_")});
    Touchable(place, {118, 84});
    auto& details = place.AddComponent<PlateDetails>();
    details.ID = id;
    details.isEmpty = true;
    details.isUnlocked = true;
    Node& item = Child(place, "Item", {0, Px(4), -0.02f});
    Picture(item, "", kFood);
    Dish(parts, item);
    Layers(item, parts.manager.looks, kLayer);
    item.SetActive(false);
    Node& lock = LockedPlace(place, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.plates.emplace_back(&place);
    parts.manager.slab.emplace_back(&place);
  }
}

// The grill bank across the back: five grill plates under one hood. Each
// grill's name holds "Pan_0", which the drop table reads.
void BuildGrills(Parts& parts) {
  Node& body = Child(parts.kitchen, "Grill Bank", At(540, 462, -0.9f));
  platform::SpriteRenderer& look = Picture(body, "Grill_0", kFurniture);
  parts.manager.levelLooks.push_back({platform::Ref(&look), ApplianceRow(kGrills), Levels("Grill_")});
  parts.manager.fryingPanParentObj = platform::Ref(&body);
  for (int i = 0; i < 5; ++i) {
    const std::string name = i == 0 ? "Pan_0" : "Pan_0 (" + std::to_string(i) + ")";
    Node& grill = Child(parts.kitchen, name, At(380 + 80 * static_cast<float>(i), 466));
    Picture(grill, "grillPlate", kStation);
    auto& box = scene_kit::Touchable(grill, {Px(74), Px(70)});
    auto& details = grill.AddComponent<FryingPanDetails>();
    details.ID = i;
    details.panCollider = platform::Ref(&box);
    details.cooking = parts.manager.GrillRules();
    Node& item = Child(grill, "Item", {0, -Px(12), -0.02f});
    Picture(item, "", kFood).SetEnabled(false);
    scene_kit::Touchable(item, {Px(74), Px(70)}).SetEnabled(false);  // on while it holds a sandwich
    Dish(parts, item).rules = parts.manager.street().Plates();
    Layers(item, parts.manager.looks, kLayer);
    item.SetActive(false);
    auto& smoke = scene_kit::Effect(grill, "Sizzle", {0, Px(20), -0.05f}, kFood + 10);
    smoke.startColor = {platform::Color{1, 1, 1, 0.5f}, platform::Color{0.9f, 0.9f, 0.9f, 0.35f}};
    details.fryingParticle = platform::Ref(&smoke);
    auto& steam = scene_kit::Effect(grill, "Steam", {0, Px(24), -0.05f}, kFood + 10);
    steam.startColor = {platform::Color{1, 0.95f, 0.85f, 0.5f}, platform::Color{1, 1, 1, 0.3f}};
    details.friedParticle = platform::Ref(&steam);
    auto& burnt = scene_kit::Effect(grill, "Smoke", {0, Px(24), -0.05f}, kFood + 10);
    burnt.startColor = {platform::Color{0.25f, 0.25f, 0.25f, 0.7f}, platform::Color{0.4f, 0.4f, 0.4f, 0.5f}};
    details.burntParticle = platform::Ref(&burnt);
    Node& lock = LockedPlace(grill, "Lock", {0, 0, -0.05f}, kLock, 24);
    parts.manager.fryingPanLock.emplace_back(&lock);
    parts.manager.fryingPan.emplace_back(&grill);
    LockedStandInFor(body, grill, Sprite("grillPlate"), kStation, 24);
  }
}

// The trays along the block's front edge, by level; a touch on bread lays a
// slice on the next free plate, a touch on a topping picks up a portion.
void BuildTrays(Parts& parts) {
  struct Tray {
    NodeList SandwichKitchenManager::* list;
    const char* name;
    int id;
    const char* picture;
  };
  const Tray trays[] = {
      {&SandwichKitchenManager::bread, "Ingredient_Bread_", kBread, "breadTray_"},
      {&SandwichKitchenManager::cheese, "Ingredient_Cheese_", kCheese, "cheeseTray_"},
      {&SandwichKitchenManager::avocado, "Ingredient_Avocado_", kAvocado, "avocadoTray_"},
      {&SandwichKitchenManager::tomato, "Ingredient_Tomato_", kTomato, "tomatoTray_"},
      {&SandwichKitchenManager::lettuce, "Ingredient_Lettuce_", kLettuce, "lettuceTray_"},
      {&SandwichKitchenManager::ham, "Ingredient_Ham_", kHam, "hamTray_"},
      {&SandwichKitchenManager::onion, "Ingredient_Onion_", kOnion, "onionTray_"},
  };
  float x = 110;
  for (const Tray& t : trays) {
    for (int level = 0; level < 4; ++level) {
      Node& tray = Child(parts.kitchen, Level(t.name, level), At(x, 664));
      Picture(tray, Level(t.picture, level), kStation);
      Touchable(tray, {92, 72});
      tray.AddComponent<IngredientDetails>().ID = t.id;
      tray.SetActive(false);
      (parts.manager.*t.list).emplace_back(&tray);
    }
    x += 104;
  }
}

const RowDrinkFilling& Cola() {
  static const RowDrinkFilling filling(DrinkRow{.applianceRow = kColaMachine,
                                                .productRow = kColaRow,
                                                .productId = kCola,
                                                .xp = &Products::sandwichColaXP,
                                                .startSounds = {SandwichSound::SFX_SANDWICH_BEVERAGE_FILLING}});
  return filling;
}

// The soda fountain at the left: four taps over the drip tray.
void BuildCola(Parts& parts) {
  Node& body = Child(parts.kitchen, "Cola Machine", At(100, 470));
  parts.manager.levelLooks.push_back(
      {platform::Ref(&Picture(body, "colaMachine_0", kStation)), ApplianceRow(kColaMachine), Levels("colaMachine_")});
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &Cola();
  for (int level = 0; level < 4; ++level)
    machine.colaSprites.push_back({{Sprite("colaCupEmpty"), Sprite(Level("ColaGlasses_", level))}});
  for (int spout = 0; spout < 4; ++spout) {
    Node& stand =
        Child(body, "Spout" + std::to_string(spout), {Px(-54 + 36 * static_cast<float>(spout)), -Px(30), -0.05f});
    Node& cup = Child(stand, "Main Beverage", {0, 0, -0.01f});
    auto& picture = Picture(cup, "colaCupEmpty", kFood);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    Touchable(cup, {36, 52});
    Node& drop = Child(stand, "Pour", {0, Px(26), -0.02f});
    auto& stream = drop.AddComponent<platform::ParticleSystem>();
    stream.sortingOrder = kFood + 1;
    stream.rateOverTime = 20;
    stream.startLifetime = {0.2f, 0.3f};
    stream.startSpeed = {0.5f, 0.8f};
    stream.startSize = {0.04f, 0.06f};
    stream.spread = 5;
    stream.startColor = {platform::Color{0.35f, 0.16f, 0.08f, 1}, platform::Color{0.45f, 0.22f, 0.1f, 1}};
    drop.SetActive(false);
    machine.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    machine.productDetails.emplace_back(&record);
    machine.spriteRanderer.emplace_back(&picture);
    machine.colaDrop.emplace_back(&stream);
    machine.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
  parts.manager.colaDeliverySprite = Levels("ColaGlasses_");
}

const BatchProduct& SoupBatch() {
  static const BatchProduct batch{.id = kSoup,
                                  .xp = &Products::sandwichSoupXP,
                                  .unlocked = nullptr,
                                  .applianceRow = kSoupPot,
                                  .productRow = kSoupRow,
                                  .cookingSound = SoundState::SFX_BOILING,
                                  .openTop = true};
  return batch;
}

// The soup pot beside the grills, its ladle's bowls in two rows in front.
void BuildSoup(Parts& parts) {
  Node& body = Child(parts.kitchen, "Soup Pot", At(880, 462));
  body.SetActive(false);  // the pot wakes with its fields in place
  auto& look = Picture(body, "soupPot_0", kStation);
  auto& pot = body.AddComponent<PotatoWedgesManager>();
  pot.product = &SoupBatch();
  pot.fryer = platform::Ref(&look);
  auto& boil = scene_kit::Effect(body, "Boil", {0, Px(50), -0.1f}, 20);
  boil.node().SetActive(false);
  pot.fryerParticle = platform::Ref(&boil);
  for (int level = 0; level < 4; ++level) {
    pot.fryerSprite.push_back({Sprite(Level("soupPot_", level)), Level("soupPot_", level),
                               Sprite(Level("soupPotBoil_", level)), Level("soupPotBoil_", level)});
    const std::string soup = Level("Soup_", level);
    pot.appetizerUpgrade.push_back({std::vector(4, Sprite(soup)), soup, {}});
    Node& ladle = Child(body, "Appetizer_Raw", {0, Px(4), -0.1f});
    pot.raw.emplace_back(&Picture(ladle, "", kStation + 1));
    parts.manager.soupLadles.emplace_back(&ladle);
    Touchable(ladle, {110, 90});
    ladle.SetActive(false);
  }
  const glm::vec2 bowls[4] = {{835, 566}, {925, 566}, {835, 648}, {925, 648}};
  for (int i = 0; i < 4; ++i) {
    Node& holder = Child(body, "Soup Bowl " + std::to_string(i), {Px(bowls[i].x - 880), -Px(bowls[i].y - 462), -0.05f});
    Picture(holder, "soupBowlSpot", kFurniture);
    LockedPlace(holder, "Cover", {0, 0, -0.05f}, kLock, 22);
    Node& bowl = Child(holder, "Appetizer" + std::to_string(i), {0, Px(2), -0.02f});
    Picture(bowl, "Soup_0", kFood);
    Touchable(bowl, {80, 66});
    bowl.AddComponent<ProductDetails>().ID = -1;
    bowl.SetActive(false);
    pot.potatoWedges.emplace_back(&bowl);
    parts.manager.soupBowls.emplace_back(&holder);
    holder.SetActive(false);
  }
  parts.manager.soupPot = platform::Ref(&body);
  parts.manager.soupManager = platform::Ref(&pot);
  body.SetActive(true);  // the kitchen hides it again until soup is unlocked
}

const DessertRules& Cookies() {
  static const DessertRules rules{.city = kCity,
                                  .productId = kCookies,
                                  .unlocked = Global::CookiesUnlocked,
                                  .stock = Global::CookiesCount,
                                  .productRow = kCookiesRow,
                                  .xp = &Products::sandwichCookiesXP,
                                  .shadows = DessertShadows::kMarker};
  return rules;
}

// The cookie stand: a glass-lidded tray of eight in two rows.
void BuildCookies(Parts& parts) {
  Node& marks = Child(parts.kitchen, "Cookie Marks", At(1070, 470, -0.9f));
  Node& stand = Child(parts.kitchen, "SpecialItem Parent", At(1070, 470));
  Picture(stand, "cookieStand", kStation);
  Touchable(stand, {170, 90});
  auto& cookies = stand.AddComponent<SpecialItem2>();
  cookies.rules = &Cookies();
  for (int level = 0; level < 4; ++level)
    cookies.specialItem2UpgradeSprites.push_back({std::vector(8, Sprite(Level("Cookie_", std::min(level, 2))))});
  for (int place = 0; place < 8; ++place) {
    const glm::vec3 local{Px(-57 + 38 * static_cast<float>(place % 4)), Px(place < 4 ? 14.f : -12.f), -0.02f};
    Node& piece = Child(stand, "Cookie " + std::to_string(place), local);
    cookies.specialItem2SpriteRenderer.emplace_back(&Picture(piece, "", kFood + place / 4));
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(0.6f));
    piece.SetActive(false);
    Node& mark = Child(marks, "Cookie Mark " + std::to_string(place), local + glm::vec3{0, -Px(8), 0});
    Picture(mark, "cookieShadow", kFood - 1).node().SetLocalScale(glm::vec3(0.5f));
    mark.SetActive(false);
    cookies.shadowObj.emplace_back(&mark);
  }
  parts.manager.cookiesDeliverySprite = Levels("Cookie_", 3);
}

void BuildBin(Parts& parts) {
  Node& bin = Child(parts.kitchen, "DustBin", At(1200, 640));
  Touchable(bin, {96, 120});
  Picture(Child(bin, "close"), "dustbin", kStation);
  Node& open = Child(bin, "open");
  Picture(open, "dustbinOpen", kStation);
  open.SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

// A product as the order bubble shows it: a sandwich on its plate built of
// the same layers as on the block, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.front() < 0) {
    const std::string alone = id == kCola ? "ColaGlasses_0" : id == kSoup ? "Soup_0" : "Cookie_0";
    Picture(icon, alone, kFood);
    return;
  }
  Picture(icon, "EmptyPlate", kFood);
  Node& sandwich = Child(icon, "Sandwich", {0, Px(6), -0.01f});
  for (std::size_t j = 0; j < kLayers.size(); ++j) {
    Node& layer = Child(sandwich, kLayers[j].name, {0, 0, -0.001f * static_cast<float>(8 - j)});
    const SpriteList& toasted = Looks().toasted[j];
    scene_kit::Picture(layer, toasted.empty() ? nullptr : toasted[0], kFood + 1 + static_cast<int>(8 - j));
    layer.AddComponent<IngredientDetails>().ID = kLayers[j].id;
    const bool shown = kLayers[j].id == kBottomBread || std::ranges::find(recipe, kLayers[j].id) != recipe.end();
    layer.SetActive(shown);
  }
  ArrangeLayers(sandwich);
}

void BuildCounter(Parts& parts) {
  CounterPlan plan;
  plan.coinPile = Sprite("coinPile");
  plan.coinOrder = kCoin;
  auto dishes = [&parts] {
    return BuildProductTemplates(parts.kitchen, kFirstProduct, ProductIngredients(), DressDish);
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, dishes, Sprite);
}

void BuildBlock(Parts& parts) {
  Node& block = Child(parts.kitchen, "Butcher Block", At(480, 610, -0.5f));
  Picture(block, "butcherBlock", kBack + 1);
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace

void BuildSandwichKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = kitchen.GetComponent<SandwichKitchenManager>();
  if (!manager) {
    platform::LogError("The sandwich kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  Parts parts{scene, kitchen, *manager};
  manager->looks = Looks();
  manager->basePlateSprite = Sprite("EmptyPlate");
  BuildBlock(parts);
  BuildPlates(parts);
  BuildGrills(parts);
  BuildTrays(parts);
  BuildCola(parts);
  BuildSoup(parts);
  BuildCookies(parts);
  BuildBin(parts);
  BuildCounter(parts);
}

}  // namespace kalvette
