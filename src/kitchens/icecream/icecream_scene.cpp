// The ice cream parlour put together. From the left: the candy-floss drum on
// its cart with the rack of fresh cones; the pastel machine of soft-serve
// heads, one cone slot under each; the row of topping jars along the front;
// the chest freezer with its lids; the smoothie dispenser with its glasses,
// the cake-pop tree and the dust bin on the right.

#include "kitchens/icecream/icecream_scene.h"

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/icecream/candy_floss_maker.h"
#include "kitchens/icecream/icecream_kitchen_manager.h"
#include "kitchens/icecream/icecream_makers.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_plate_rules.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_stations.h"
#include "kitchens/icecream/icecream_still_pouring.h"
#include "kitchens/icecream/icecream_street.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/scene.h"

namespace kalvette {
namespace {

using namespace icecream;
using scene_kit::Child;
using scene_kit::Picture;
using scene_kit::Px;
using K = IcecreamKitchenManager;

// Stations stand at z -1 and the catch-all at -0.1. Throughout the scene, what is drawn further in
// front also gets a more negative z.
constexpr float kStationZ = -1.0f;
constexpr float kCatchAllZ = -0.1f;
constexpr int kLevels = 4;
// The gaps leave room for offsets. Floss is drawn at kCone + 1 = 8, still under the scoop at 9,
// and the five topping layers take 11 to 15. Moving one value can make its offsets run into the
// next group.
enum Order : int { kFurniture = 2, kTray = 5, kCone = 7, kScoop = 9, kTopping = 11, kLight = 15 };

// What the builders share while the kitchen is put together. It holds references, so it must not
// outlive the scene, the kitchen node or the manager.
struct Parts {
  platform::Scene& scene;
  platform::Node& kitchen;
  IcecreamKitchenManager& manager;
  IcecreamMakers* makers = nullptr;
  std::shared_ptr<platform::SpriteSheet> art;
  // Without an art sheet a lookup gives null instead of reaching through the empty pointer.
  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
};

glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }
// Sizes are given in reference pixels, like the positions, and converted here.
platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 pixels) {
  return scene_kit::Touchable(node, {Px(pixels.x), Px(pixels.y)});
}
std::string Lv(int level) { return std::to_string(level); }

// The scoop's picture by flavour, as the art names it.
constexpr const char* kScoops[kMakers] = {"LavenderIcecream", "RaspberryIcecream", "CarmelIcecream", "MatchaIcecream"};
// Same order as kScoops, since both are indexed by the maker's number. The names are lookup keys
// and are matched as spelt, so a scoop name with _Melt added is not always the melted one: compare
// the two caramel entries.
constexpr const char* kMelted[kMakers] = {"LavenderIcecream_Melt", "RaspberryIcecream_Melt", "CaramelIcecream_Melt",
                                          "MatchaIcecream_Melt"};

// Where each topping sits on a scoop, in reference pixels from the cone's middle.
struct ToppingLayer {
  int id;
  const char* picture;
  float dx, dy;
};
// The order here is the drawing order, later entries over earlier ones. Cone holders and order
// icons both read this table, so a topping moved here moves in both.
constexpr ToppingLayer kToppingLayers[] = {
    {kSourPatch, "sourPatchLayer", -12, 58},
    {kToffeePopcorn, "toffeePopcornLayer", 12, 62},
    {kWaferCigar, "waferCigarLayer", 4, 76},
    {kChocolateCandy, "chocolateCandyLayer", -4, 44},
    {kCrystalizedFlower, "crystalizedFlowerLayer", 16, 46},
};

// A cone holder: the cone (its picture and floss), the scoop and the topping
// layers, all hidden until a cone stands there.
ProductManager& ConeHolder(Parts& parts, platform::Node& slot, int scoopFlavour) {
  // Item stays active and carries the ProductManager; only its children are hidden. That lets an
  // empty slot still be asked what it holds.
  platform::Node& item = Child(slot, "Item", {0, 0, -0.05f});
  auto& holder = item.AddComponent<ProductManager>();
  holder.item = platform::Ref(&item);
  holder.rules = parts.manager.street().Plates();
  // Makers finds this child by the name WaffleCone, so the two must change together. Floss hangs
  // under the cone's picture and is hidden along with it.
  platform::Node& cone = Child(item, "WaffleCone", {0, 0, -0.01f});
  platform::Node& picture = Child(cone, "Cone", {0, 0, 0});
  Picture(picture, parts.Sprite("WaffleCones_0"), kCone);
  platform::Node& floss = Child(picture, "Floss", {0, Px(26), -0.005f});
  Picture(floss, parts.Sprite("FlossOnCone"), kCone + 1);
  cone.SetActive(false);
  platform::Node& scoop = Child(item, "IceCream", {0, 0, -0.02f});
  // A fridge slot has no flavour of its own and passes -1. Raising that to 0 keeps the index
  // inside kScoops, and the hidden scoop starts out with the lavender picture.
  Picture(scoop, parts.Sprite(kScoops[std::max(scoopFlavour, 0)]), kScoop);
  scoop.SetActive(false);
  int order = kTopping;
  for (const ToppingLayer& t : kToppingLayers) {
    // The depth follows the drawing order: the first layer, at 11, gets z -0.041 and the last, at
    // 15, gets -0.045. No two toppings lie at the same depth.
    platform::Node& layer = Child(item, t.picture, {Px(t.dx), Px(t.dy), -0.03f - 0.001f * static_cast<float>(order)});
    Picture(layer, parts.Sprite(t.picture), order++);
    // The node is named for its picture, so this id is what ties the layer to its ingredient.
    layer.AddComponent<IngredientDetails>().ID = t.id;
    layer.SetActive(false);
  }
  return holder;
}

// Indexed by maker like kScoops: lavender, raspberry, caramel, matcha.
constexpr platform::Color kFlavourColours[kMakers] = {
    {0.79f, 0.70f, 0.93f, 1}, {0.96f, 0.54f, 0.66f, 1}, {0.91f, 0.72f, 0.44f, 1}, {0.66f, 0.83f, 0.54f, 1}};

// A short stream falling straight down.
void Pour(platform::ParticleSystem& fx, platform::Color colour, float size, float rate) {
  // At 1.4 to 1.7 units a second for 0.3 to 0.4 seconds, a drop covers about 0.42 to 0.68 units.
  // These settings overwrite earlier ones, so a caller wanting another motion sets it after this
  // call, as the melt and the smoothie stream do.
  fx.direction = {0, -1};
  fx.spread = 4;
  fx.startSpeed = {1.4f, 1.7f};
  fx.startLifetime = {0.3f, 0.4f};
  fx.startSize = {size, size * 1.3f};
  fx.startColor = colour;
  fx.rateOverTime = rate;
  fx.colorOverLifetime = {{0, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0.4f}}};
}

void Lamps(Parts& parts, platform::Node& parent, glm::vec3 local, platform::Ref<platform::SpriteRenderer>& on,
           platform::Ref<platform::SpriteRenderer>& off) {
  // Green and red share one spot and one drawing order, and neither is hidden here. Which of them
  // shows is left to the holder of the two refs.
  platform::Node& green = Child(parent, "Light On", local);
  on = platform::Ref(&Picture(green, parts.Sprite("lampGreen"), kLight));
  platform::Node& red = Child(parent, "Light Off", local);
  off = platform::Ref(&Picture(red, parts.Sprite("lampRed"), kLight));
}

// The soft-serve machine: one block carrying the heads, a slot under each.
void Makers(Parts& parts) {
  // The heads stand 116 pixels apart, and their middle, (352 + 700) / 2 = 526, is the x of the
  // machine's body. Shift one and the other has to follow.
  constexpr float kXs[kMakers] = {352, 468, 584, 700};
  platform::Node& body = Child(parts.kitchen, "Makers", At(526, 470, -0.8f));
  auto& block = Picture(body, parts.Sprite("IcecreamMachine_2_0"), kFurniture);
  parts.manager.icecreaMaker = platform::Ref(&block);
  // Fills one list for each of three kinds with a picture for each level, so [1][3] is
  // IcecreamMachine_1_3. Levels must be added in rising order because the position in the list is
  // the level.
  for (int kind = 0; kind < 3; ++kind)
    for (int level = 0; level < kLevels; ++level)
      parts.manager.makerBlockSprites[static_cast<std::size_t>(kind)].push_back(
          parts.Sprite("IcecreamMachine_" + Lv(kind) + "_" + Lv(level)));
  auto& makers = body.AddComponent<IcecreamMakers>();
  parts.makers = &makers;
  parts.manager.makers = platform::Ref(&makers);
  for (int i = 0; i < kMakers; ++i) {
    // The number i picks the flavour everywhere: scoop, melted picture, stream colour and the
    // maker's id. It works because kScoops, kMelted, kFlavourColours and kMakerFlavour keep one
    // order.
    auto& m = makers.makers[static_cast<std::size_t>(i)];
    platform::Node& slot = Child(parts.kitchen, "Slot" + Lv(i + 1), At(kXs[i], 592));
    Picture(slot, parts.Sprite("coneSlot"), kFurniture + 1);
    Touchable(slot, {96, 110});
    slot.AddComponent<ConeUnderMaker>().maker = i;
    ProductManager& holder = ConeHolder(parts, slot, i);
    // Two refs to one holder: this is the Item node, which stays active, and coneStands is its
    // WaffleCone child, which is hidden while the slot is empty.
    m.cone = platform::Ref(&holder.node());
    m.coneStands = platform::Ref(holder.node().Find("WaffleCone"));
    m.scoop = parts.Sprite(kScoops[i]);
    m.melted = parts.Sprite(kMelted[i]);
    // The head above the slot is what a tap switches.
    platform::Node& head = Child(slot, "IceCreamMaker", {0, Px(118), -0.3f});
    // The head's box starts 118 - 38 = 80 pixels above the slot's middle, and the slot's own box
    // ends at 55. The two do not overlap, so switching the maker and touching the cone stay apart.
    Touchable(head, {90, 76});
    head.AddComponent<IcecreamMakerDetails>().ID = i;
    Lamps(parts, head, {Px(30), Px(14), -0.05f}, m.lightOn, m.lightOff);
    // The soft-serve falls from the nozzle in a thin ribbon of its flavour; a
    // maker without a cone drips, and a ruined cone runs down its sides.
    platform::ParticleSystem& stream = scene_kit::Effect(slot, "Stream", {0, Px(96), -0.2f}, kScoop + 1);
    Pour(stream, kFlavourColours[i], 0.09f, 36);
    stream.node().SetActive(false);
    // The drip hangs under the stream's node, 96 - 20 = 76 pixels above the slot's middle. Only
    // the stream's node is handed to the maker below, so the drip's name and parent are the way to
    // it.
    platform::ParticleSystem& drip = scene_kit::Effect(stream.node(), "ice drop", {0, -Px(20), 0}, kScoop + 1);
    Pour(drip, kFlavourColours[i], 0.06f, 3);
    drip.node().SetActive(false);
    m.stream = platform::Ref(&stream.node());
    // Order 11 + 6 = 17 draws the melt over all topping layers, which end at 15. The slow speed
    // and wide spread have to come after Pour, which would otherwise reset them.
    platform::ParticleSystem& melt = scene_kit::Effect(slot, "Melt", {0, Px(16), -0.25f}, kTopping + 6);
    Pour(melt, kFlavourColours[i], 0.07f, 6);
    melt.startSpeed = {0.2f, 0.4f};
    melt.spread = 70;
    melt.radius = 0.3f;
    melt.node().SetActive(false);
    m.melt = platform::Ref(&melt.node());
    platform::Node& ready = Child(slot, "Ready", {Px(36), Px(56), -0.3f});
    Picture(ready, parts.Sprite("readyMark"), kLight);
    ready.SetActive(false);
    m.readyMark = platform::Ref(&ready);
    // Added in maker order, so a slot's place in the list is its maker's number.
    parts.manager.makerSlots.emplace_back(&slot);
  }
}

// The candy-floss drum on its cart and the rack of three fresh cones.
void FlossMaker(Parts& parts) {
  platform::Node& body = Child(parts.kitchen, "CandyFlossMaker", At(118, 520));
  auto& base = Picture(body, parts.Sprite("CandyFlossMaker_0"), kFurniture + 1);
  parts.manager.candyFlossMakerBase = platform::Ref(&base);
  // One picture per level, lowest first, so the level is the index. The cone pictures below follow
  // the same rule.
  for (int level = 0; level < kLevels; ++level)
    parts.manager.candyFlossMakerSprite.push_back(parts.Sprite("CandyFlossMaker_" + Lv(level)));
  parts.manager.candyFlossmakerAutocooker = parts.Sprite("AutoCandyFlossmaker");
  for (int level = 0; level < kLevels; ++level)
    parts.manager.candyFlossConeSprite.push_back(parts.Sprite("WaffleCones_" + Lv(level)));
  Touchable(body, {170, 150});
  auto& maker = body.AddComponent<CandyFlossMaker>();
  parts.manager.flossMaker = platform::Ref(&maker);
  maker.coneSprite = parts.Sprite("WaffleCones_0");
  maker.flossOnConeSprite = parts.Sprite("FlossOnCone");
  platform::Node& spin = Child(body, "Spinning", {0, Px(30), -0.1f});
  Picture(spin, parts.Sprite("flossSpin"), kFurniture + 3);
  spin.SetActive(false);
  maker.spinning = platform::Ref(&spin);
  // The two lamps lie on the same spot and both start unhidden; the maker gets a ref to each so
  // that it can show one of them.
  platform::Node& red = Child(body, "Busy Light", {Px(62), -Px(44), -0.2f});
  Picture(red, parts.Sprite("lampRed"), kLight);
  platform::Node& green = Child(body, "Idle Light", {Px(62), -Px(44), -0.2f});
  Picture(green, parts.Sprite("lampGreen"), kLight);
  maker.candyFlossRedLight = platform::Ref(&red);
  maker.candyFlossGreenLight = platform::Ref(&green);
  platform::Node& rack = Child(parts.kitchen, "Cone Rack", At(118, 664, -0.9f));
  Picture(rack, parts.Sprite("coneRack"), kFurniture);
  for (int i = 0; i < 3; ++i) {
    // The cones stand at x 66, 118 and 170, centred on the rack at 118.
    platform::Node& cone = Child(parts.kitchen, "CandyFlawsCone_" + Lv(i), At(66.f + 52.f * i, 652, -1.1f));
    Picture(cone, parts.Sprite("WaffleCones_0"), kCone);
    cone.AddComponent<IngredientDetails>().ID = kCandyFlossCone;
    platform::Node& floss = Child(cone, "CandyFlawsCone_" + Lv(i) + " Floss", {0, Px(26), -0.01f});
    Picture(floss, parts.Sprite("FlossOnCone"), kCone + 1);
    // The touch box sits on the floss, while the ingredient id is on the cone above it in the
    // tree. It starts disabled, so showing the cone is not enough to make it answer a touch; the
    // box must be enabled too.
    Touchable(floss, {50, 90}).SetEnabled(false);
    cone.SetActive(false);
    maker.candyFlossCone.emplace_back(&cone);
  }
}

struct TrayArt {
  K::Tray tray;
  const char* picture;  // before the level
  const char* portion;
  float x;
};
// Each row names its tray by enum value, and that value, not the row's place here, picks the node
// name and the manager's list in Toppings.
constexpr TrayArt kTrays[] = {
    {K::sourPatchTray, "SourPatchPicker_", "sourPatchLayer", 334},
    {K::toffeePopcornTray, "ToffePopcornPicker_", "toffeePopcornLayer", 426},
    {K::waferCigarTray, "WaferCigarPicker_", "waferCigarLayer", 518},
    {K::chocolateCandyTray, "ChocolateCandyPicker_", "chocolateCandyLayer", 610},
    {K::crystalizedFlowerTray, "CrystalizedFlowerPicker_", "crystalizedFlowerLayer", 702},
};

void Toppings(Parts& parts) {
  constexpr float kY = 676;
  platform::Node& shelf = Child(parts.kitchen, "Topping Shelf", At(518, kY + 4, -0.9f));
  Picture(shelf, parts.Sprite("toppingShelf"), kFurniture);
  for (const TrayArt& t : kTrays) {
    const int id = K::TrayIngredient(t.tray);
    // The tray is named for its level, so only the tray in use answers a touch.
    const char* kNames[] = {"SourPatch_", "ToffeePopcorn_", "WaferCigar_", "ChocolateCandy_", "CryslatizedFlower_"};
    // The four levels of a tray are stacked on one spot and all start hidden. Their names end in
    // the level, and they are added in that order, so trays[tray][level] is the node for a level.
    for (int level = 0; level < kLevels; ++level) {
      platform::Node& tray = Child(parts.kitchen, kNames[t.tray] + Lv(level), At(t.x, kY));
      Picture(tray, parts.Sprite(t.picture + Lv(level)), kTray);
      Touchable(tray, {84, 76});
      tray.AddComponent<IngredientDetails>().ID = id;
      platform::Node& portion = Child(tray, "Portion", {0, 0, -0.05f});
      // Order 5 + 20 = 25 puts the portion over cones, toppings and lamps, while its tray stays
      // below them at 5.
      Picture(portion, parts.Sprite(t.portion), kTray + 20);
      // The portion carries the same id as its tray, so the ingredient can be read from either
      // node.
      portion.AddComponent<IngredientDetails>().ID = id;
      portion.SetActive(false);
      tray.SetActive(false);
      parts.manager.trays[static_cast<std::size_t>(t.tray)].emplace_back(&tray);
    }
  }
}

// The chest freezer: four cone places under glass lids, two by two.
void Fridge(Parts& parts) {
  // Places 0 and 1 are the back row, 2 and 3 the front row. The index becomes the number in the
  // slot's name and its position in fridgeSlots.
  constexpr glm::vec2 kPlaces[4] = {{850, 560}, {940, 560}, {850, 666}, {940, 666}};
  platform::Node& chest = Child(parts.kitchen, "Freezer", At(895, 612, -0.8f));
  Picture(chest, parts.Sprite("freezer"), kFurniture);
  platform::Node& open = Child(chest, "storageUnlock", {0, 0, -0.01f});
  Picture(open, parts.Sprite("freezerOpen"), kFurniture + 1);
  platform::Node& lock = Child(chest, "StorageLock", {0, 0, -0.3f});
  // At 13 the shut lid covers the open chest at 3 and the cone places at 4; the lock itself goes
  // on top at 15. Both states are built, and the manager gets a ref to each to switch between
  // them.
  Picture(lock, parts.Sprite("freezerShut"), kLight - 2);
  DrawLock(Child(lock, "Lock", {0, 0, -0.01f}), kLight, 36);
  parts.manager.fridgeOpen = platform::Ref(&open);
  parts.manager.fridgeLock = platform::Ref(&lock);
  for (int i = 0; i < 4; ++i) {
    platform::Node& slot = Child(parts.kitchen, "Fridge_" + Lv(i), At(kPlaces[i].x, kPlaces[i].y, -1.0f));
    Picture(slot, parts.Sprite("freezerPlace"), kFurniture + 2);
    Touchable(slot, {84, 100});
    // The returned holder is not kept: it is reached through the slot's Item child. The -1 says
    // that the slot has no flavour of its own.
    ConeHolder(parts, slot, -1);
    slot.SetActive(false);
    parts.manager.fridgeSlots.emplace_back(&slot);
  }
}

// A smoothie machine's lever beside its spout: up while it may be pulled,
// down while its machine pours.
void Lever(Parts& parts, platform::Node& machine, int smoothie, platform::Node& busy) {
  platform::Node& lever = Child(machine, "Main Bevrage Dispenser " + Lv(smoothie), {Px(18), -Px(8), -0.15f});
  Touchable(lever, {30, 52});
  // The id is the machine's number, 0 to 2, the same index that finds its manager in
  // parts.manager.smoothies.
  lever.AddComponent<DispenserDetails>().ID = smoothie;
  Picture(Child(lever, "Lever Up", {0, 0, 0}), parts.Sprite("smoothieLever"), kLight);
  platform::Node& pulled = Child(lever, "Lever Pulled " + Lv(smoothie), {0, 0, 0});
  Picture(pulled, parts.Sprite("smoothieLeverPulled"), kLight);
  pulled.SetActive(false);
  auto& down = lever.AddComponent<SmoothieLeverDown>();
  down.pulled = platform::Ref(&pulled);
  // This is the same lamp the machine's manager holds as redLight, so lever and lamp go by one
  // state and no second pouring flag has to be kept in step.
  down.busyLamp = platform::Ref(&busy);
}

// The smoothie dispenser: three machines side by side, each pouring its own glass.
void Smoothies(Parts& parts) {
  constexpr float kXs[3] = {1036, 1098, 1160};
  platform::Node& body = Child(parts.kitchen, "Smoothie Dispenser", At(1098, 480, -0.8f));
  auto& look = Picture(body, parts.Sprite("SmoothieDispenser_0_0"), kFurniture);
  parts.manager.smoothieDispenser = platform::Ref(&look);
  // A flat list of twelve: the index is shown * 4 + level, while the name puts the level first.
  // Index 9 is shown 2 at level 1, picture SmoothieDispenser_1_2. Swapping the loops would give
  // the same pictures at the wrong indices.
  for (int shown = 0; shown < 3; ++shown)
    for (int level = 0; level < kLevels; ++level)
      parts.manager.smoothiDispneser.push_back(parts.Sprite("SmoothieDispenser_" + Lv(level) + "_" + Lv(shown)));
  auto& rules = body.AddComponent<IcecreamStationRules>();
  const char* glasses[3] = {"SpearmintGlass_", "RaspberryRoseGlass_", "ForestBerryGlass_"};
  constexpr platform::Color kSmoothieColours[3] = {
      {0.66f, 0.91f, 0.78f, 1}, {0.96f, 0.63f, 0.72f, 1}, {0.48f, 0.23f, 0.54f, 1}};
  for (int s = 0; s < 3; ++s) {
    platform::Node& machine = Child(parts.kitchen, "Smoothie Machine " + Lv(s), At(kXs[s], 470, -1.0f));
    auto& manager = machine.AddComponent<BeverageManager>();
    // The manager keeps a pointer into the rules component on the dispenser's body, so that
    // component has to stay in place for as long as the machines use it.
    manager.filling = &rules.smoothies[static_cast<std::size_t>(s)];
    for (int level = 0; level < kLevels; ++level) {
      // Each level gets a pair, the empty glass first and the filled one second. The empty glass
      // is the same picture at every level.
      manager.colaSprites.push_back({{parts.Sprite("smoothieGlassEmpty"), parts.Sprite(glasses[s] + Lv(level))}});
      parts.manager.smoothieSprites[static_cast<std::size_t>(s)].push_back(parts.Sprite(glasses[s] + Lv(level)));
    }
    platform::Node& busy = Child(machine, "Busy Light", {0, Px(40), -0.1f});
    Picture(busy, parts.Sprite("lampRed"), kLight);
    platform::Node& ready = Child(machine, "Ready Light", {0, Px(40), -0.1f});
    Picture(ready, parts.Sprite("lampGreen"), kLight);
    manager.redLight = platform::Ref(&busy);
    manager.greenLight = platform::Ref(&ready);
    Lever(parts, machine, s, busy);
    platform::Node& stand = Child(machine, "Spout0", {0, -Px(72), -0.05f});
    // The glass stands empty, with nothing to pick up, until its lever is pulled.
    platform::Node& cup = Child(stand, "smoothieGlassEmpty", {0, 0, -0.05f});
    auto& picture = Picture(cup, parts.Sprite("smoothieGlassEmpty"), kCone);
    // Each machine has one spout, so its number is 0, matching the single entry added to each of
    // the manager's lists below.
    cup.AddComponent<BeverageDispenser>().ID = 0;
    auto& record = cup.AddComponent<ProductDetails>();
    // No product yet: -1 is no catalogue id, so the empty glass cannot be taken for a smoothie.
    record.ID = -1;
    Touchable(cup, {50, 80}).SetEnabled(false);
    auto& pour = scene_kit::Effect(stand, "Stream", {0, Px(44), -0.04f}, kCone + 1);
    Pour(pour, kSmoothieColours[s], 0.05f, 24);
    // Set after Pour, whose longer lifetime it replaces; drops now fall about 0.35 to 0.51 units,
    // a shorter way than under the ice cream heads.
    pour.startLifetime = {0.25f, 0.3f};
    pour.node().SetActive(false);
    auto& steam = scene_kit::Effect(stand, "Cup Steam", {0, Px(30), -0.1f}, kCone + 1);
    steam.node().SetActive(false);
    // These lists run side by side, one entry per spout. A second spout would need an entry in
    // each of them, in the same order.
    manager.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    manager.productDetails.emplace_back(&record);
    manager.spriteRanderer.emplace_back(&picture);
    manager.colaDrop.emplace_back(&pour);
    manager.steamParticle.emplace_back(&steam);
    manager.pos.push_back(cup.Position());
    parts.manager.smoothies[static_cast<std::size_t>(s)] = platform::Ref(&manager);
  }
}

// Six cake pops stuck in a little tree.
void CakePops(Parts& parts) {
  constexpr int kPlaces = 6;
  constexpr float kXs[3] = {-30, 0, 30};
  // The marks have a parent of their own beside the stand, at the same x and y but further back.
  // They are therefore not hidden with the stand, and lie behind the pops.
  platform::Node& marks = Child(parts.kitchen, "CakePop Marks", At(1064, 668, -0.9f));
  platform::Node& stand = Child(parts.kitchen, "CakePop Parent", At(1064, 668, -1.0f));
  Picture(stand, parts.Sprite("cakePopStand"), kFurniture + 1);
  Touchable(stand, {110, 90});
  parts.manager.cakePopStand = platform::Ref(&stand);
  auto& pops = stand.AddComponent<SpecialItem2>();
  pops.rules = &IcecreamCakePops();
  for (int level = 0; level < kLevels; ++level) {
    auto sprite = parts.Sprite("FantasyCakePops_" + Lv(level));
    // The same picture is repeated for the six places, so the lookup is by level and then by
    // place.
    pops.specialItem2UpgradeSprites.push_back({std::vector(kPlaces, sprite)});
    parts.manager.cakepopDeliverySprite.push_back(sprite);
  }
  for (int place = 0; place < kPlaces; ++place) {
    // Three to a row: place 4 gets column 4 % 3 = 1, so x 0, and falls in the lower row at -2
    // pixels with z -0.05. Its order is 7 + 4 / 3 = 8, which draws the lower row over the upper.
    const glm::vec3 local{Px(kXs[place % 3]), place < 3 ? Px(22) : -Px(2), -0.01f * static_cast<float>(place + 1)};
    platform::Node& piece = Child(stand, "CakePop" + Lv(place), local);
    auto& look = Picture(piece, parts.Sprite("FantasyCakePops_0"), kCone + place / 3);
    pops.specialItem2SpriteRenderer.emplace_back(&look);
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(0.7f));
    piece.SetActive(false);
    platform::Node& mark = Child(marks, "CakePop Mark" + Lv(place), local);
    Picture(mark, parts.Sprite("cakePopMark"), kFurniture + 2);
    mark.SetActive(false);
    // Added in the same pass as the renderers, so mark and pop of one place share an index.
    pops.shadowObj.emplace_back(&mark);
  }
}

void Bin(Parts& parts) {
  platform::Node& bin = Child(parts.kitchen, "DustBin", At(1214, 660));
  Picture(bin, parts.Sprite("dustbin"), kTray);
  Touchable(bin, {90, 110});
  // The two words serve both as node names and as the endings of the picture names.
  for (const char* lid : {"open", "close"}) {
    platform::Node& part = Child(bin, lid, {0, Px(42), -0.05f});
    Picture(part, parts.Sprite(std::string("binLid_") + lid), kTray + 1);
    // The std::string makes this compare the text; two plain character pointers would compare
    // addresses. The bin starts with its lid closed.
    part.SetActive(lid == std::string("close"));
  }
  parts.manager.dustbin = platform::Ref(&bin);
}

// An order's icon: a cone shows its scoop and toppings, the rest one picture each.
void DressProduct(Parts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
  // Must come before the recipe test. A smoothie's recipe is {-1}, so product 376 would otherwise
  // be drawn as a cake pop.
  if (IsSmoothie(id)) {
    const char* glass = id == kSpearmintSmoothie ? "SpearmintGlass_0"
                        : id == kRoseSmoothie    ? "RaspberryRoseGlass_0"
                                                 : "ForestBerryGlass_0";
    Picture(icon, parts.Sprite(glass), kCone);
    return;
  }
  // The empty test stands before front(), which may not be called on an empty list. A real cone
  // passes, because its ascending recipe starts with the candy-floss cone, 66.
  if (id == kCakePop || recipe.empty() || recipe.front() < 0) {
    Picture(icon, parts.Sprite("FantasyCakePops_0"), kCone);
    return;
  }
  Picture(icon, parts.Sprite("WaffleCones_0"), kCone);
  platform::Node& floss = Child(icon, "Floss", {0, Px(26), -0.005f});
  Picture(floss, parts.Sprite("FlossOnCone"), kCone + 1);
  const auto flavour = FlavourOf(id);
  if (flavour) {
    platform::Node& scoop = Child(icon, "IceCream", {Px(3.7f), Px(47.5f), -0.02f});
    scoop.SetLocalScale({0.583f, 0.593f, 1});
    Picture(scoop, parts.Sprite(kScoops[*flavour]), kScoop);
  }
  int order = kTopping;
  for (const ToppingLayer& t : kToppingLayers) {
    // Skipped toppings use up no order number: a cone with only a wafer cigar and a crystalized
    // flower draws them at 11 and 12, not at 13 and 15.
    if (std::find(recipe.begin(), recipe.end(), t.id) == recipe.end()) continue;
    platform::Node& layer = Child(icon, t.picture, {Px(t.dx), Px(t.dy), -0.03f - 0.001f * static_cast<float>(order)});
    Picture(layer, parts.Sprite(t.picture), order++);
  }
}

void Counter(Parts& parts) {
  CounterPlan plan;
  plan.coinPile = parts.Sprite("coinPile");
  auto products = [&parts] {
    // The recipes are listed from the first product on, so both arguments have to start at the
    // same id; otherwise icons would show another product's ingredients.
    return BuildProductTemplates(parts.kitchen, IcecreamStreet::kFirstProduct, IcecreamConeRules::ConeRecipes(),
                                 [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) {
                                   DressProduct(parts, icon, id, recipe);
                                 });
  };
  // The products callback holds parts by reference, and parts is a local of BuildIcecreamKitchen,
  // so it may run only while the kitchen is being built.
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, products, SheetPictures(parts.art));
}

}  // namespace

// Puts the whole parlour under the kitchen node and fills in the manager's refs and lists. The
// controller must already be on the node; without it the error is logged and nothing is built.
// Build once per manager, since the builders append to its lists and a second run would double the
// slots, trays and pictures.
void BuildIcecreamKitchen(platform::Scene& scene, platform::Node& kitchen) {
  auto* manager = kitchen.GetComponent<IcecreamKitchenManager>();
  if (!manager) {
    platform::LogError("The ice cream parlour was built on {} without its controller", kitchen.name);
    return;
  }
  Parts parts{scene, kitchen, *manager, nullptr, scene_kit::LoadArt(kIcecreamArt)};
  FlossMaker(parts);
  Makers(parts);
  Toppings(parts);
  Fridge(parts);
  Smoothies(parts);
  CakePops(parts);
  Bin(parts);
  Counter(parts);
  // One catch-all behind the stations, for touches that meet none of them.
  scene_kit::CatchAll(kitchen, kCatchAllZ);
}

}  // namespace kalvette
