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
using namespace group_scene;
using scene_kit::Child;
using scene_kit::Px;

// The street's art arrives with the city; until it has, the kitchen stands
// without pictures but plays all the same.
std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  const std::shared_ptr<platform::SpriteSheet> sheet = kit::BundleSheet("sandwich");
  return sheet ? sheet->Find(name) : nullptr;
}

constexpr group_scene::Art kArt{&Sprite};

using Parts = group_scene::KitchenParts<SandwichKitchenManager>;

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
  // Each bread half chars in its own shape: the domed top and the flat base.
  const Names names[8] = {
      {"RawBread_", "GrilledBread_", "BurnedBread", true},
      {"OnionSlice", "OnionSlice_Cooked", "OnionSlice_Burnt", false},
      {"LettuceSlice", "LettuceSlice_Cooked", "LettuceSlice_Burnt", false},
      {"TomatoSlice", "TomatoSlice_Cooked", "TomatoSlice_Burnt", false},
      {"AvocadoSlice", "AvocadoSlice_Cooked", "AvocadoSlice_Burnt", false},
      {"HamSlice", "HamSlice_Cooked", "HamSlice_Burnt", false},
      {"CheeseSlice", "CheeseSlice_Cooked", "CheeseSlice_burnt", false},
      {"RawBread_Down_", "GrilledBread_Down_", "BurnedBread_Down", true},
  };
  for (std::size_t j = 0; j < 8; ++j) {
    looks.raw[j] = names[j].byLevel ? kArt.Levels(names[j].raw) : kArt.Same(names[j].raw);
    looks.toasted[j] = names[j].byLevel ? kArt.Levels(names[j].toasted) : kArt.Same(names[j].toasted);
    looks.burnt[j] = kArt.Same(names[j].burnt);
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

// Four plates on the butcher block; the first three full size, the fourth a little smaller.
void BuildPlates(Parts& parts) {
  for (int id = 0; id < 4; ++id) {
    Node& place = Child(parts.kitchen, "Plate " + std::to_string(id), At(290 + 130 * static_cast<float>(id), 566));
    kArt.LevelPicture(parts.manager, place, "plate_", kFurniture, ApplianceRow(kPlates));
    Touchable(place, {118, 84});
    auto& details = place.AddComponent<PlateDetails>();
    details.ID = id;
    details.isEmpty = true;
    details.isUnlocked = true;
    Node& item = Child(place, "Item", {0, Px(4), -0.02f});
    kArt.Picture(item, "", kFood);
    group_scene::Dish(parts.manager, item);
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
// The grill's puffs rise a hand's breadth and fade over the plate: left at the
// particle defaults they lived five seconds and drifted up across the customers
// and the top bar.
void GrillPuffs(platform::ParticleSystem& fx, float rise, float size) {
  fx.rateOverTime = 6;
  fx.startLifetime = {0.9f, 1.3f};
  fx.startSpeed = {rise * 0.7f, rise};
  fx.startSize = {size * 0.7f, size};
  fx.spread = 15;
  fx.radius = Px(16);
  fx.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.2f, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
}

void BuildGrills(Parts& parts) {
  Node& body = Child(parts.kitchen, "Grill Bank", At(540, 462, -0.9f));
  kArt.LevelPicture(parts.manager, body, "Grill_", kFurniture, ApplianceRow(kGrills));
  parts.manager.fryingPanParentObj = platform::Ref(&body);
  for (int i = 0; i < 5; ++i) {
    const std::string name = i == 0 ? "Pan_0" : "Pan_0 (" + std::to_string(i) + ")";
    Node& grill = Child(parts.kitchen, name, At(380 + 80 * static_cast<float>(i), 466));
    kArt.Picture(grill, "grillPlate", kStation);
    auto& box = scene_kit::Touchable(grill, {Px(74), Px(70)});
    auto& details = grill.AddComponent<FryingPanDetails>();
    details.ID = i;
    details.panCollider = platform::Ref(&box);
    details.cooking = parts.manager.GrillRules();
    Node& item = Child(grill, "Item", {0, -Px(12), -0.02f});
    kArt.Picture(item, "", kFood).SetEnabled(false);
    scene_kit::Touchable(item, {Px(74), Px(70)}).SetEnabled(false);  // on while it holds a sandwich
    group_scene::Dish(parts.manager, item).rules = parts.manager.street().Plates();
    Layers(item, parts.manager.looks, kLayer);
    item.SetActive(false);
    auto& smoke = scene_kit::Effect(grill, "Sizzle", {0, Px(20), -0.05f}, kFood + 10);
    GrillPuffs(smoke, Px(30), Px(14));
    smoke.startColor = {platform::Color{1, 1, 1, 0.5f}, platform::Color{0.9f, 0.9f, 0.9f, 0.35f}};
    details.fryingParticle = platform::Ref(&smoke);
    auto& steam = scene_kit::Effect(grill, "Steam", {0, Px(24), -0.05f}, kFood + 10);
    GrillPuffs(steam, Px(36), Px(22));
    steam.startColor = {platform::Color{1, 0.95f, 0.85f, 0.5f}, platform::Color{1, 1, 1, 0.3f}};
    details.friedParticle = platform::Ref(&steam);
    auto& burnt = scene_kit::Effect(grill, "Smoke", {0, Px(24), -0.05f}, kFood + 10);
    GrillPuffs(burnt, Px(46), Px(32));
    burnt.rateOverTime = 12;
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
      kArt.Picture(tray, Level(t.picture, level), kStation);
      Touchable(tray, {92, 72});
      tray.AddComponent<IngredientDetails>().ID = t.id;
      tray.SetActive(false);
      (parts.manager.*t.list).emplace_back(&tray);
    }
    x += 104;
  }
}

const RowDrinkFilling& Cola() {
  static const RowDrinkFilling filling(
      DrinkRow{.applianceRow = kColaMachine,
               .productRow = kColaRow,
               .productId = kCola,
               .xp = &Products::sandwichColaXP,
               .startSounds = {SoundState::SFX_EXPRESSO_START, SoundState::SFX_CUP_FILLING}});
  return filling;
}

// The soda fountain at the left: four taps over the drip tray.
void BuildCola(Parts& parts) {
  Node& body = Child(parts.kitchen, "Cola Machine", At(100, 470));
  kArt.LevelPicture(parts.manager, body, "colaMachine_", kStation, ApplianceRow(kColaMachine));
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &Cola();
  for (int level = 0; level < 4; ++level)
    machine.colaSprites.push_back({{Sprite("colaCupEmpty"), Sprite(Level("ColaGlasses_", level))}});
  for (int spout = 0; spout < 4; ++spout) {
    Node& stand =
        Child(body, "Spout" + std::to_string(spout), {Px(-54 + 36 * static_cast<float>(spout)), -Px(30), -0.05f});
    kArt.Spout(machine, stand, spout,
               {"Main Beverage",
                "colaCupEmpty",
                {36, 52},
                26,
                20,
                {platform::Color{0.35f, 0.16f, 0.08f, 1}, platform::Color{0.45f, 0.22f, 0.1f, 1}}},
               kFood);
  }
  parts.manager.colaDeliverySprite = kArt.Levels("ColaGlasses_");
}

const BatchProduct& SoupBatch() {
  static const BatchProduct batch{.id = kSoup,
                                  .xp = &Products::sandwichSoupXP,
                                  .unlocked = nullptr,
                                  .applianceRow = kSoupPot,
                                  .productRow = kSoupRow,
                                  .cookingSound = SoundState::SFX_BOILING,
                                  .openTop = true,
                                  .lidSound = SandwichSound::SFX_WAFFLE_CLOSE};
  return batch;
}

// The soup pot beside the grills, its ladle's bowls in two rows in front.
void BuildSoup(Parts& parts) {
  Node& body = Child(parts.kitchen, "Soup Pot", At(880, 462));
  body.SetActive(false);  // the pot wakes with its fields in place
  auto& look = kArt.Picture(body, "soupPot_0", kStation);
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
    pot.raw.emplace_back(&kArt.Picture(ladle, "", kStation + 1));
    parts.manager.soupLadles.emplace_back(&ladle);
    Touchable(ladle, {110, 90});
    ladle.SetActive(false);
  }
  const glm::vec2 bowls[4] = {{835, 566}, {925, 566}, {835, 648}, {925, 648}};
  for (int i = 0; i < 4; ++i) {
    Node& holder = Child(body, "Soup Bowl " + std::to_string(i), {Px(bowls[i].x - 880), -Px(bowls[i].y - 462), -0.05f});
    kArt.Picture(holder, "soupBowlSpot", kFurniture);
    LockedPlace(holder, "Cover", {0, 0, -0.05f}, kLock, 22);
    Node& bowl = Child(holder, "Appetizer" + std::to_string(i), {0, Px(2), -0.02f});
    kArt.Picture(bowl, "Soup_0", kFood);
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
                                  .xp = &Products::sandwichCookiesXP};
  return rules;
}

// The cookie stand: a glass-lidded tray of eight in two rows.
void BuildCookies(Parts& parts) {
  static constexpr group_scene::DessertStandLook kLook{
      "Cookie", "Cookie", "cookieStand", {170, 90}, "Cookie_", "cookieShadow", -57, 38, 14, -12};
  kArt.DessertStand(parts.kitchen, 1070, 470, Cookies(), kLook, kStation, kFood);
  parts.manager.cookiesDeliverySprite = kArt.Levels("Cookie_", 3);
}

void BuildBin(Parts& parts) {
  parts.manager.dustbin =
      platform::Ref(&kArt.Bin(parts.kitchen, At(1200, 640), {96, 120}, "dustbin", "dustbinOpen", kStation));
}

// A product as the order bubble shows it: a sandwich on its plate built of
// the same layers as on the block, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.front() < 0) {
    const std::string alone = id == kCola ? "ColaGlasses_0" : id == kSoup ? "Soup_0" : "Cookie_0";
    kArt.Picture(icon, alone, kFood);
    return;
  }
  kArt.Picture(icon, "EmptyPlate", kFood);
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
  kArt.Counter(parts.kitchen, parts.manager, "coinPile", kCoin, kFirstProduct, ProductIngredients(), DressDish);
}

void BuildBlock(Parts& parts) {
  Node& block = Child(parts.kitchen, "Butcher Block", At(480, 610, -0.5f));
  kArt.Picture(block, "butcherBlock", kBack + 1);
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace

void BuildSandwichKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = group_scene::Controller<SandwichKitchenManager>(kitchen, "sandwich");
  if (!manager) return;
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
