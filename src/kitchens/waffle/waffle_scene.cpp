// The waffle parlour put together. From the left: the red velvet machine
// with its cups and the cupcake stand under it; the waffle iron; the work
// board where stacks are built; the plate places with the glass domes over
// them, and the clean plates; the row of syrup bottles, fruit bowls and the
// ice-cream tub along the front; the milkshake glasses and the dust bin on
// the right.

#include "kitchens/waffle/waffle_scene.h"

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_maker.h"
#include "kitchens/waffle/waffle_plate_rules.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_stations.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/scene.h"

namespace kalvette {
namespace {

using scene_kit::Child;
using scene_kit::Picture;
using scene_kit::Px;
using K = WaffleKitchenManager;

// Depths go with the drawing order: what is drawn in front gets the lower z. Stations at -1 stand
// before their shelves and marks at -0.9, and the catch-all at -0.1 lies behind them all.
constexpr float kStationZ = -1.0f;
constexpr float kCatchAllZ = -0.1f;
constexpr int kLevels = 4;
// Drawing orders, with room left after kFood because layers count up from it: a stack without
// fruit takes 7 to 12.
enum Order : int { kFurniture = 2, kTray = 5, kPlate = 6, kFood = 7, kLock = 14, kLight = 15 };

// What every builder below needs. It holds references and lives only while BuildWaffleKitchen
// runs, so nothing that outlasts the build may keep a reference to it.
struct Parts {
  platform::Scene& scene;
  platform::Node& kitchen;
  WaffleKitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;
  // Without a loaded sheet every name gives a null sprite, and the kitchen is still built, only
  // without its pictures.
  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
};

glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }
// Takes the size in pixels and turns it into scene units, so the builders can write all their
// sizes in the art's own measure.
platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 pixels) {
  return scene_kit::Touchable(node, {Px(pixels.x), Px(pixels.y)});
}

// The layers a stack, a plate's dish and a bubble's icon show, from the
// bottom up, by ingredient id.
struct Layer {
  int id;
  const char* picture;
  // Pixels above the middle of the dish, before any scaling of the node that holds it.
  float dy;
};
// The row order is also the drawing order, so moving a row changes what covers what. The syrups
// can share one height because a stack never holds two of them.
constexpr Layer kLayers[] = {
    {kWaffleBake, "waffleLayer", 0},
    {kIceCream, "iceCreamLayer", 16},
    {kChocolateSyrup, "chocolateSyrupLayer", 6},
    {kBlueberrySyrup, "blueberrySyrupLayer", 6},
    {kMapleSyrup, "mapleSyrupLayer", 6},
    {kStrawberrySyrup, "strawberrySyrupLayer", 6},
    {kBanana, "bananaLayer", 8},
    {kStrawberry, "strawberryLayer", 12},
    {kBlackberry, "blackberryLayer", 16},
};

// Builds all the layers a dish could need, once and hidden, each tagged with its ingredient id so
// that it can be found by id and switched on. Board and domes leave the fruit out, since OntoBoard
// refuses it and a dome only takes a copy of a stack.
void DishLayers(Parts& parts, platform::Node& dish, bool withFruit) {
  int order = kFood;
  for (const Layer& layer : kLayers) {
    if (!withFruit && waffle_ids::IsFruit(layer.id)) continue;
    // Depth follows the drawing order: the waffle at order 7 gets z -0.007 and the next layer
    // -0.008, so the upper layer is in front by both measures. A skipped fruit uses up no order.
    platform::Node& part = Child(dish, layer.picture, {0, Px(layer.dy), -0.001f * static_cast<float>(order)});
    Picture(part, parts.Sprite(layer.picture), order++);
    part.AddComponent<IngredientDetails>().ID = layer.id;
    part.SetActive(false);
  }
}

// The red velvet machine pours into four cups.
void Cocoa(Parts& parts) {
  // 40 apart, a little left of the middle: each cup's handle points right, and closer they overlap.
  constexpr float kCupXs[4] = {-62, -22, 18, 58};
  platform::Node& body = Child(parts.kitchen, "Cocoa Machine", At(112, 498));
  Picture(body, parts.Sprite("cocoaMachine"), kFurniture + 1);
  auto& machine = body.AddComponent<BeverageManager>();
  // The machine keeps a plain pointer into the rules component, so that component has to stay on
  // the body for as long as the machine works.
  machine.filling = &body.AddComponent<WaffleStationRules>().cocoa;
  for (int level = 0; level < kLevels; ++level) {
    const std::string n = std::to_string(level);
    // Each level adds one pair, empty cup first and full cup second. The full picture also goes
    // into the manager's delivery list, so both lists are indexed by level.
    machine.colaSprites.push_back({{parts.Sprite("cocoaCupEmpty_" + n), parts.Sprite("cocoaCupFull_" + n)}});
    parts.manager.hotChocolateDeliverySprite.push_back(parts.Sprite("cocoaCupFull_" + n));
  }
  platform::Node& busy = Child(body, "Busy Light", {-Px(46), Px(62), -0.1f});
  Picture(busy, parts.Sprite("lampRed"), kLight);
  platform::Node& ready = Child(body, "Ready Light", {-Px(46), Px(62), -0.1f});
  Picture(ready, parts.Sprite("lampGreen"), kLight);
  machine.redLight = platform::Ref(&busy);
  machine.greenLight = platform::Ref(&ready);
  // One round builds a whole spout, and each of the machine's lists gets exactly one entry per
  // round. The index in those lists is therefore the spout number, the same as the dispenser's ID;
  // an entry skipped for one spout would shift all the later ones.
  for (int spout = 0; spout < 4; ++spout) {
    platform::Node& stand = Child(body, "Spout" + std::to_string(spout), {Px(kCupXs[spout]), -Px(56), -0.05f});
    platform::Node& cup = Child(stand, "Main Beverage", {0, 0, -0.05f});
    auto& picture = Picture(cup, parts.Sprite("cocoaCupEmpty_0"), kFood);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    Touchable(cup, {34, 48});
    auto& pour = Child(stand, "Stream", {0, Px(22), -0.04f}).AddComponent<platform::ParticleSystem>();
    // Switched off on its own, as the steam is below, so that showing the stand later does not
    // start the pouring with it.
    pour.node().SetActive(false);
    auto& steam = Child(stand, "Cup Steam", {0, Px(30), -0.1f}).AddComponent<platform::ParticleSystem>();
    steam.node().SetActive(false);
    machine.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    machine.productDetails.emplace_back(&record);
    machine.spriteRanderer.emplace_back(&picture);
    machine.colaDrop.emplace_back(&pour);
    machine.steamParticle.emplace_back(&steam);
    machine.pos.push_back(cup.Position());
    // Hiding the stand hides cup, stream and steam together. The cup itself stays active, so
    // switching on the stand is enough to show it.
    stand.SetActive(false);
  }
}

// Six cupcakes on a tiered stand.
void Cupcakes(Parts& parts) {
  constexpr int kPlaces = 6;
  constexpr float kXs[3] = {-44, 0, 44};
  // The marks hang from a node of their own at the stand's x and y. With the same local offsets
  // each mark falls exactly under its cupcake, and the slightly higher z keeps it behind. They
  // also stay out of the stand's children.
  platform::Node& marks = Child(parts.kitchen, "Cupcake Marks", At(112, 654, -0.9f));
  platform::Node& stand = Child(parts.kitchen, "SpecialItem Parent", At(112, 654, -1.0f));
  Picture(stand, parts.Sprite("cupcakeStand"), kFurniture + 1);
  Touchable(stand, {150, 80});
  parts.manager.cupcakeStand = platform::Ref(&stand);
  auto& cakes = stand.AddComponent<SpecialItem2>();
  cakes.rules = &WaffleCupcakes();
  for (int level = 0; level < kLevels; ++level) {
    // Only pictures 0 to 2 are asked for, so levels 2 and 3 both show cupcake_2. The lists still
    // get four entries and can be indexed by any level.
    auto sprite = parts.Sprite("cupcake_" + std::to_string(std::min(level, 2)));
    // The same picture six times, one for each place on the stand.
    cakes.specialItem2UpgradeSprites.push_back({std::vector(kPlaces, sprite)});
    parts.manager.cupCakeDeliverySprite.push_back(sprite);
  }
  for (int place = 0; place < kPlaces; ++place) {
    // Places 0 to 2 fill the upper row and 3 to 5 the lower, each from left to right. Place 4 has
    // x index 4 % 3 = 1, so it stands at x 0, 8 pixels below the middle, at z -0.05.
    const glm::vec3 local{Px(kXs[place % 3]), place < 3 ? Px(16) : -Px(8), -0.01f * static_cast<float>(place + 1)};
    platform::Node& piece = Child(stand, "Cupcake" + std::to_string(place), local);
    // The lower row is drawn one order higher, so its cakes overlap the upper row and not the
    // other way round.
    auto& look = Picture(piece, parts.Sprite("cupcake_0"), kFood + place / 3);
    cakes.specialItem2SpriteRenderer.emplace_back(&look);
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(0.8f));
    piece.SetActive(false);
    platform::Node& mark = Child(marks, "Cupcake Mark" + std::to_string(place), local);
    Picture(mark, parts.Sprite("cupcakeMark"), kFurniture + 2);
    mark.SetActive(false);
    cakes.shadowObj.emplace_back(&mark);
  }
}

// The iron starts open, empty and ready: the closed lid, the red lamp, the steam and the three
// waffles are all built hidden. The maker gets references to them and does not have to search by
// name.
void Maker(Parts& parts) {
  platform::Node& body = Child(parts.kitchen, "WaffleMaker", At(318, 500));
  Picture(body, parts.Sprite("waffleMaker"), kFurniture + 1);
  Touchable(body, {150, 120});
  auto& maker = body.AddComponent<WaffleMaker>();
  maker.applianceRow = K::waffleMakerRow;
  maker.waffleRow = K::waffleRow;
  platform::Node& open = Child(body, "Lid Open", {0, Px(52), -0.05f});
  Picture(open, parts.Sprite("waffleLidOpen"), kFurniture + 2);
  platform::Node& shut = Child(body, "Lid Closed", {0, Px(8), -0.3f});
  // Order 11 puts the shut lid over the three waffles, which take orders 7 to 9.
  Picture(shut, parts.Sprite("waffleLidClosed"), kFood + 4);
  shut.SetActive(false);
  maker.lidOpen = platform::Ref(&open);
  maker.lidClosed = platform::Ref(&shut);
  platform::Node& busy = Child(body, "Busy Light", {Px(56), -Px(40), -0.25f});
  Picture(busy, parts.Sprite("lampRed"), kLight);
  // Both lamps share one spot, so the red one starts hidden and the green one shows.
  busy.SetActive(false);
  platform::Node& ready = Child(body, "Ready Light", {Px(56), -Px(40), -0.25f});
  Picture(ready, parts.Sprite("lampGreen"), kLight);
  maker.redLight = platform::Ref(&busy);
  maker.greenLight = platform::Ref(&ready);
  auto& steam = Child(body, "Steam", {0, Px(40), -0.3f}).AddComponent<platform::ParticleSystem>();
  steam.node().SetActive(false);
  maker.fryerParticle = platform::Ref(&steam);
  for (int level = 0; level < kLevels; ++level)
    maker.waffleSprites.push_back(parts.Sprite("waffle_" + std::to_string(level)));
  for (int i = 0; i < 3; ++i) {
    // Each waffle lies 9 pixels above the one before and a little nearer: heights 2, 11 and 20,
    // depths -0.1, -0.11 and -0.12.
    platform::Node& slot = Child(body, "Waffle_" + std::to_string(i), {0, Px(2 + 9.f * i), -0.1f - 0.01f * i});
    Picture(slot, parts.Sprite("waffle_0"), kFood + i);
    // The slot's own touch area starts disabled, which leaves touches to the body's larger one
    // until a slot is enabled.
    Touchable(slot, {110, 60}).SetEnabled(false);
    slot.AddComponent<IngredientDetails>().ID = kWaffleBake;
    slot.SetActive(false);
    maker.waffleStack.emplace_back(&slot);
  }
}

void Board(Parts& parts) {
  platform::Node& board = Child(parts.kitchen, "Work Board", At(522, 512, -0.9f));
  Picture(board, parts.Sprite("workBoard"), kFurniture);
  platform::Node& stack = Child(board, "WaffleSlab", {0, Px(4), -0.1f});
  // The node gets a picture component with no sprite, switched off: the stack shows through its
  // layers alone, and the board beneath is a separate node.
  Picture(stack, nullptr, kPlate).SetEnabled(false);
  // The touch area sits on the stack, not on the board, so a touch lands on the node that carries
  // the ProductManager.
  Touchable(stack, {170, 110});
  auto& manager = stack.AddComponent<ProductManager>();
  manager.item = platform::Ref(&stack);
  // Board, plates and domes all take the rules from the manager's street, so the street has to be
  // known before this runs.
  manager.rules = parts.manager.street().Plates();
  DishLayers(parts, stack, false);
  parts.manager.waffleSlab = platform::Ref(&stack);
}

void Plates(Parts& parts) {
  constexpr float kXs[4] = {708, 822, 936, 1050};
  platform::Node& shelf = Child(parts.kitchen, "Plate Shelf", At(879, 512, -0.9f));
  Picture(shelf, parts.Sprite("plateShelf"), kFurniture);
  // A plate's ID is also its index in slab and slabLock, which grow together here.
  for (int id = 0; id < 4; ++id) {
    platform::Node& plate = Child(parts.kitchen, "Plate" + std::to_string(id), At(kXs[id], 512));
    Picture(plate, parts.Sprite("platePlace"), kPlate - 1);
    Touchable(plate, {104, 96});
    auto& details = plate.AddComponent<PlateDetails>();
    details.ID = id;
    details.isEmpty = true;
    details.isUnlocked = true;
    platform::Node& dish = Child(plate, "Item", {0, 0, -0.02f});
    // The place's own picture is at order 5 and the dish at 6, above it. The dish starts with no
    // sprite and switched off, so the place looks bare.
    Picture(dish, nullptr, kPlate).SetEnabled(false);
    auto& manager = dish.AddComponent<ProductManager>();
    manager.item = platform::Ref(&dish);
    manager.rules = parts.manager.street().Plates();
    DishLayers(parts, dish, true);
    platform::Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.slab.emplace_back(&plate);
  }
  // The clean plates of all four levels stand on one spot, all hidden. Exactly one should be
  // switched on, or the pictures overlap.
  for (int level = 0; level < kLevels; ++level) {
    const std::string lv = std::to_string(level);
    platform::Node& chunk = Child(parts.kitchen, "PlateChunk_" + lv, At(1160, 520));
    Picture(chunk, parts.Sprite("plate_" + lv), kTray);
    Touchable(chunk, {100, 90});
    chunk.SetActive(false);
    parts.manager.plateChunk.emplace_back(&chunk);
  }
}

// Four glass domes on a slim shelf over the plates: a finished stack waits
// under one, shrunk to fit, until a plate is free.
void Domes(Parts& parts) {
  // The same x positions as the plates, so dome and plate of one index line up. Move both lists
  // together.
  constexpr float kXs[4] = {708, 822, 936, 1050};
  constexpr float kY = 436;
  for (int level = 0; level < kLevels; ++level) {
    parts.manager.domeBaseSprite.push_back(parts.Sprite("domeBase_" + std::to_string(level)));
    parts.manager.domeLidSprite.push_back(parts.Sprite("domeLid_" + std::to_string(level)));
  }
  for (int id = 0; id < 4; ++id) {
    platform::Node& dome = Child(parts.kitchen, "Storage" + std::to_string(id), At(kXs[id], kY));
    Picture(dome, parts.Sprite("domeBase_0"), kPlate - 1);
    Touchable(dome, {96, 56});
    platform::Node& kept = Child(dome, "Cooked Ingredients", {0, Px(16), -0.02f});
    // Shrinks the layers' heights along with their pictures: the ice cream's 16 pixels become 8.8.
    kept.SetLocalScale(glm::vec3(0.55f));
    Picture(kept, nullptr, kPlate).SetEnabled(false);
    auto& manager = kept.AddComponent<ProductManager>();
    manager.item = platform::Ref(&kept);
    manager.rules = parts.manager.street().Plates();
    DishLayers(parts, kept, false);
    platform::Node& lid = Child(dome, "Lid", {0, Px(28), -0.04f});
    // Order 16 draws the glass over the kept stack, whose six layers end at 12.
    Picture(lid, parts.Sprite("domeLid_0"), kFood + 9);
    platform::Node& lock = LockedPlace(dome, "Lock", {0, Px(20), -0.05f}, kLock, 24);
    parts.manager.domeLid.emplace_back(&lid);
    parts.manager.domeLock.emplace_back(&lock);
    parts.manager.domes.emplace_back(&dome);
    // Hides base, lid, lock and stack at once; the lid and lock are also listed separately so they
    // can be switched by themselves.
    dome.SetActive(false);
  }
}

struct Supply {
  // A pointer to the manager's member list, which lets one loop fill a different list for each
  // row.
  NodeList WaffleKitchenManager::* list;
  const char* name;     // before the level
  const char* picture;  // before the level
  const char* portion;  // the ladle or piece in the hand; none for the ice-cream tub
  int id;
  float x;
};

// One row for each supply, from left to right. The names before the level must match the sheet's
// pictures, which are looked up as name plus level, such as mapleSyrupBottle_2.
const Supply kSupplies[] = {
    {&K::chocolateSyrup, "ChocolateSyrup_", "chocolateSyrupBottle_", "chocolateSyrupLadle", kChocolateSyrup, 250},
    {&K::strawberrySyrup, "StrawberrySyrup_", "strawberrySyrupBottle_", "strawberrySyrupLadle", kStrawberrySyrup, 330},
    {&K::mapleSyrup, "MapleSyrup_", "mapleSyrupBottle_", "mapleSyrupLadle", kMapleSyrup, 410},
    {&K::blueberrySyrup, "BlueberrySyrup_", "blueberrySyrupBottle_", "blueberrySyrupLadle", kBlueberrySyrup, 490},
    {&K::iceCream, "IceCream_", "iceCreamTub_", nullptr, kIceCream, 590},
    {&K::banana, "Banana_", "bananaBowl_", "bananaPiece", kBanana, 694},
    {&K::strawberry, "StrawBerry_", "strawberryBowl_", "strawberryPiece", kStrawberry, 788},
    {&K::blackberry, "Blackberry_", "blackberryBowl_", "blackberryPiece", kBlackberry, 882},
};

void Supplies(Parts& parts) {
  constexpr float kY = 664;
  platform::Node& shelf = Child(parts.kitchen, "Supply Shelf", At(620, kY + 6, -0.9f));
  Picture(shelf, parts.Sprite("supplyShelf"), kFurniture);
  for (const Supply& s : kSupplies) {
    // Four trays for each supply, one per level and all on the same spot, so the index in a
    // supply's list is the level.
    for (int level = 0; level < kLevels; ++level) {
      const std::string lv = std::to_string(level);
      platform::Node& tray = Child(parts.kitchen, s.name + lv, At(s.x, kY));
      Picture(tray, parts.Sprite(s.picture + lv), kTray);
      Touchable(tray, {76, 80});
      tray.AddComponent<IngredientDetails>().ID = s.id;
      // The ice-cream tub has no portion picture, and a null pointer must not reach Sprite, which
      // takes a string_view.
      if (s.portion) {
        platform::Node& portion = Child(tray, "Portion", {0, 0, -0.05f});
        // Order 25 keeps the portion in front of trays, food and dome lids wherever it is carried.
        Picture(portion, parts.Sprite(s.portion), kTray + 20);
        // The portion carries the same id as its tray, so either node tells which ingredient it
        // stands for.
        portion.AddComponent<IngredientDetails>().ID = s.id;
        portion.SetActive(false);
      }
      tray.SetActive(false);
      (parts.manager.*s.list).emplace_back(&tray);
    }
  }
}

// A shake needs no making: each glass is a finished product with its product id and experience. As
// with the supplies, there is one hidden glass per level on the same spot, listed by level.
void Shakes(Parts& parts) {
  struct Glass {
    NodeList WaffleKitchenManager::* list;
    const char* name;
    const char* picture;
    int id;
    float x;
  };
  const Glass glasses[] = {
      {&K::vanillaShake, "VanilaMilkShake_", "vanillaShake_", waffle_ids::kVanillaShake, 1000},
      {&K::chocolateShake, "ChocolateMilkShake_", "chocolateShake_", waffle_ids::kChocolateShake, 1080}};
  for (const Glass& g : glasses) {
    for (int level = 0; level < kLevels; ++level) {
      const std::string lv = std::to_string(level);
      platform::Node& glass = Child(parts.kitchen, g.name + lv, At(g.x, 650));
      Picture(glass, parts.Sprite(g.picture + lv), kFood);
      Touchable(glass, {60, 100});
      auto& record = glass.AddComponent<ProductDetails>();
      record.ID = g.id;
      // Experience is chosen by id, and anything but vanilla takes the chocolate value, so a third
      // shake would need its own case here.
      record.XP = g.id == waffle_ids::kVanillaShake ? Products::waffletValinal_MilkShakeXP
                                                    : Products::waffletChocolate_MilkShakeXP;
      glass.SetActive(false);
      (parts.manager.*g.list).emplace_back(&glass);
    }
  }
}

void Bin(Parts& parts) {
  platform::Node& bin = Child(parts.kitchen, "DustBin", At(1212, 648));
  Picture(bin, parts.Sprite("dustbin"), kTray);
  Touchable(bin, {96, 110});
  // The word names both the child node and the end of its picture's name, binLid_open or
  // binLid_close.
  for (const char* lid : {"open", "close"}) {
    platform::Node& part = Child(bin, lid, {0, Px(44), -0.05f});
    Picture(part, parts.Sprite(std::string("binLid_") + lid), kTray + 1);
    // Compared as a string because lid is a plain character pointer, where == would compare
    // addresses. The bin starts closed.
    part.SetActive(lid == std::string("close"));
  }
  parts.manager.dustbin = platform::Ref(&bin);
}

// A plated dish shows its layers as it is served; the rest one picture each.
void DressProduct(Parts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
  using namespace waffle_ids;
  // Drinks and cupcake must be dealt with first: their recipe is just -1, which matches no layer
  // and would leave an empty plate.
  if (id >= kHotChocolate) {
    const char* const ready[] = {"cocoaCupFull_0", "vanillaShake_0", "chocolateShake_0", "cupcake_0"};
    // The pictures stand in id order from 368 to 371, so id 370 takes index 2, the chocolate
    // shake.
    Picture(icon, parts.Sprite(ready[id - kHotChocolate]), kFood);
    return;
  }
  Picture(icon, parts.Sprite("plate_0"), kPlate);
  DishLayers(parts, icon, true);
  for (const auto& layer : icon.Children()) {
    auto* tag = layer->GetComponent<IngredientDetails>();
    // Shows just the layers in the recipe: dish 312 is {64, 65}, so ice cream and blueberry syrup
    // light up and the other seven stay hidden. A child without a tag is hidden too.
    layer->SetActive(tag && std::find(recipe.begin(), recipe.end(), tag->ID) != recipe.end());
  }
}

void Counter(Parts& parts) {
  CounterPlan plan;
  plan.coinPile = parts.Sprite("coinPile");
  // Captures parts by reference, so it may only be called while the kitchen is being built.
  auto products = [&parts] {
    // Recipes are matched to ids by position, starting at 272, which is why DishRecipes also has
    // entries for the drinks and the cupcake.
    return BuildProductTemplates(parts.kitchen, waffle_ids::kFirstProduct, WafflePlateRules::DishRecipes(),
                                 [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) {
                                   DressProduct(parts, icon, id, recipe);
                                 });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, products, SheetPictures(parts.art));
}

}  // namespace

// Needs the kitchen node to carry its WaffleKitchenManager already; without one it logs an error
// and builds nothing. Call it once per manager: the builders append to its lists, so a second run
// would leave eight plates where the indices expect four.
void BuildWaffleKitchen(platform::Scene& scene, platform::Node& kitchen) {
  auto* manager = kitchen.GetComponent<WaffleKitchenManager>();
  if (!manager) {
    platform::LogError("The waffle parlour was built on {} without its controller", kitchen.name);
    return;
  }
  Parts parts{scene, kitchen, *manager, scene_kit::LoadArt(kWaffleArt)};
  Cocoa(parts);
  Cupcakes(parts);
  Maker(parts);
  Board(parts);
  Plates(parts);
  Domes(parts);
  Supplies(parts);
  Shakes(parts);
  Bin(parts);
  Counter(parts);
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace kalvette
