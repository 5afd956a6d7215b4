// The bubble tea shop put together. Along the back, from the left: the boba
// steamer, the six blenders, the four glass places, the pretzel oven and the
// fortune-cookie stand. Along the front: the steamer's three portions, the
// flavour trays under their blenders, the cream and garnish pots, the stack
// of cups, the four merchandise stands and the dust bin.

#include "kitchens/bubbletea/bubbletea_scene.h"

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/bubbletea/boba_steamer.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_plate_rules.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/juice_maker.h"
#include "kitchens/bubbletea/pretzel_oven_maker.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {
namespace {

using scene_kit::Child;
using scene_kit::Picture;
using scene_kit::Px;
using K = BubbleTeaKitchenManager;
using namespace bubbletea_ids;

// Nearer things have the lower z here: stations stand at -1, their parts are offset a little
// further below zero, and the catch-all lies behind them at -0.1.
constexpr float kStationZ = -1.0f;
constexpr float kCatchAllZ = -0.1f;
// Sizes every per-level list below. An index into those lists is the upgrade level, 0 to 3, so a
// level without an entry would shift or miss the ones after it.
constexpr int kLevels = 4;
constexpr float kBackY = 488, kFrontY = 654;
// Drawing order, low to high. The code adds small steps to these bases, so the ranges may overlap:
// the oven's glow is kFurniture + 6, which is 8. Pieces meant for the hand use kTray + 20, which
// is 25 and lies above the locks at 14 and the lamps at 15 and 16.
enum Order : int { kFurniture = 2, kTray = 5, kPlate = 6, kFood = 7, kLock = 14, kLight = 15 };

// Borrowed for one build: the scene, kitchen and manager are references and must outlive it.
// Without an art sheet every lookup gives a null sprite, and the nodes are still built.
struct Parts {
  platform::Scene& scene;
  platform::Node& kitchen;
  K& manager;
  std::shared_ptr<platform::SpriteSheet> art;
  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
};

glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }
platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 pixels) {
  return scene_kit::Touchable(node, {Px(pixels.x), Px(pixels.y)});
}
std::string Lv(int level) { return std::to_string(level); }

// The layers a cup and a bubble's icon show, from the bottom up: the juice,
// then the pearls at the bottom, the cream and the garnish on top.
// Every layer shares the cup's frame, so each stands at the cup's centre.
struct Layer {
  // The id ties a layer to the ingredient that shows it. The table's order is also the order in
  // which the layers are created and stacked.
  int id;
  const char* name;
  const char* picture;
};
constexpr Layer kLayers[] = {
    {kLimeMatcha, "Lmch", "teaLimeMatcha"},
    {kTaroLavender, "Tlv", "teaTaroLavender"},
    {kCoconutVanilla, "Cvl", "teaCoconutVanilla"},
    {kMangoPassionFruit, "Mpf", "teaMangoPassionFruit"},
    {kBlueberryBlackberry, "Bbr", "teaBlueberryBlackberry"},
    {kStrawberryRaspberry, "Strrs", "teaStrawberryRaspberry"},
    {kBoba, "Boba", "bobaLayer"},
    {kWhippedCream, "Wcr", "creamLayer"},
    {kFruitGarnish, "FGs", "garnishLayer"},
};

// Used for the real cups and for the product icons alike. Each layer carries its ingredient id as
// a tag and starts hidden; what shows is switched on later by that id.
void CupLayers(Parts& parts, platform::Node& cup) {
  int order = kFood;
  for (const Layer& layer : kLayers) {
    platform::Node& part = Child(cup, layer.name, {0, 0, -0.001f * static_cast<float>(order)});
    Picture(part, parts.Sprite(layer.picture), order);
    // The order rises only after a topping, which gives the cream 8 and the garnish 9. The six
    // juices can share 7 because a cup takes a single flavour.
    if (layer.id == kBoba || layer.id == kWhippedCream || layer.id == kFruitGarnish) ++order;
    part.AddComponent<IngredientDetails>().ID = layer.id;
    part.SetActive(false);
  }
}

// Builds the steamer's body, cover, steam, lamps and portions, and hands each to the BobaSteamer
// component. The component sits on the outer unit, while the touch area is on the body inside it.
void Steamer(Parts& parts) {
  platform::Node& unit = Child(parts.kitchen, "Boba Steamer", At(96, kBackY));
  auto& steamer = unit.AddComponent<BobaSteamer>();
  // The name without a space is the one the first lesson's hand looks for; the outer unit has the
  // space.
  platform::Node& body = Child(unit, "BobaSteamer", {0, 0, -0.01f});
  Picture(body, parts.Sprite("steamer_0"), kFurniture + 1);
  Touchable(body, {150, 140});
  steamer.bobaSteamer = platform::Ref(&body);
  // The cover has one picture for all levels, yet each level's entry is filled so that a lookup by
  // level finds it.
  for (int level = 0; level < kLevels; ++level) {
    steamer.bobaSteamerSprite[static_cast<std::size_t>(level)] = parts.Sprite("steamer_" + Lv(level));
    steamer.bobaSteamerSwitchOFFSprite[static_cast<std::size_t>(level)] = parts.Sprite("steamerCover");
  }
  steamer.autoCookerbobaSteamerSprite = parts.Sprite("steamerAuto");
  steamer.bobaPicker = parts.Sprite("bobaScoop");
  platform::Node& cover = Child(unit, "Steamer Cover", {0, Px(46), -0.05f});
  Picture(cover, parts.Sprite("steamerCover"), kFurniture + 2);
  steamer.bobaSteamerSwitchOFF = platform::Ref(&cover);
  auto& steam = Child(unit, "Steam", {0, Px(70), -0.1f}).AddComponent<platform::ParticleSystem>();
  // The node is switched off and kept, not the particle component, so the steam is shown and
  // hidden as a node.
  steam.node().SetActive(false);
  steamer.bobasteamparticle = platform::Ref(&steam.node());
  platform::Node& reds = Child(unit, "Red Lamps", {0, -Px(50), -0.06f});
  platform::Node& greens = Child(unit, "Green Lamps", {0, -Px(50), -0.07f});
  // A red and a green lamp share each spot, 20 pixels apart from -40, so lamp 2 is in the middle.
  // The green one is drawn one order higher and starts hidden: switching it on covers the red.
  for (int i = 0; i < BobaSteamer::kLamps; ++i) {
    const glm::vec3 local{Px(-40.f + 20.f * static_cast<float>(i)), 0, 0};
    platform::Node& red = Child(reds, "Red" + Lv(i), local);
    Picture(red, parts.Sprite("lampRed"), kLight);
    platform::Node& green = Child(greens, "Green" + Lv(i), local);
    Picture(green, parts.Sprite("lampGreen"), kLight + 1);
    green.SetActive(false);
    steamer.redLight[static_cast<std::size_t>(i)] = platform::Ref(&red);
    steamer.greenlight[static_cast<std::size_t>(i)] = platform::Ref(&green);
  }
  // Names run from Boba_1, not Boba_0, because PortionOf reads the digits 1, 2 and 3. The bowls
  // stand at 50, 96 and 142, centred on the steamer at 96, and their 44 pixel touch areas leave a
  // 2 pixel gap at a 46 pixel pitch.
  for (int i = 0; i < BobaSteamer::kPortions; ++i) {
    platform::Node& portion =
        Child(parts.kitchen, "Boba_" + Lv(i + 1), At(50.f + 46.f * static_cast<float>(i), kFrontY));
    Picture(portion, parts.Sprite("bobaBowl"), kFood);
    Touchable(portion, {44, 44});
    portion.AddComponent<IngredientDetails>().ID = kBoba;
    // Hidden means not made yet: the bowls exist from the start, and the steamer has references to
    // them instead of creating nodes as it runs.
    portion.SetActive(false);
    steamer.boba[static_cast<std::size_t>(i)] = platform::Ref(&portion);
  }
}

// A flavour's look: its blender's jug and its tray.
struct Flavour {
  // The tray and jug names are looked up as text elsewhere, for example by the lesson's finders,
  // so their spelling and capitals must stay exactly as written.
  const char* tray;     // before the level
  const char* jug;      // the jug's name
  const char* picture;  // the fruit's pictures, before "Tray_", "Juice"
  int id;
};
// In blender order.
constexpr Flavour kFlavourLooks[JuiceMaker::kBlenders] = {
    {"Blueberry_Blackberry_", "Blueberry_blackberry_Juice", "blueberryBlackberry", kBlueberryBlackberry},
    {"Coconut_Vanila_", "Coconut_Vanila_Juice", "coconutVanilla", kCoconutVanilla},
    {"Strawberry_Raspberry_", "Strawberry_Raspberry_Juice", "strawberryRaspberry", kStrawberryRaspberry},
    {"Taro_Lavender_", "Taro_Lavender_Juice", "taroLavender", kTaroLavender},
    {"Lime_Matcha_", "Lime_Matcha_Juice", "limeMatcha", kLimeMatcha},
    {"Mango_PassionFruit_", "Mango_PassionFruit_Juice", "mangoPassionFruit", kMangoPassionFruit},
};
// Where each blender stands, left to right: the two always open first.
constexpr float kBlenderX[JuiceMaker::kBlenders] = {580, 400, 670, 310, 220, 490};

// One JuiceMaker component runs all the blenders. It sits on a node of its own that has no
// picture, while the blenders' bodies and trays hang from the kitchen.
void Blenders(Parts& parts) {
  platform::Node& bar = Child(parts.kitchen, "Blenders", At(0, 0, kStationZ));
  // Overrides the place given by At, so that the node lies at the kitchen's own origin.
  bar.SetLocalPosition({0, 0, 0});
  auto& blenders = bar.AddComponent<JuiceMaker>();
  for (int level = 0; level < kLevels; ++level) {
    blenders.juicemakerbaseSprite[static_cast<std::size_t>(level)] = parts.Sprite("blender_" + Lv(level));
    blenders.juicemakerEmptySprite[static_cast<std::size_t>(level)] = parts.Sprite("jugEmpty");
    blenders.juicemakerFillSprite[static_cast<std::size_t>(level)] = parts.Sprite("jugFull");
  }
  for (int b = 0; b < JuiceMaker::kBlenders; ++b) {
    const Flavour& f = kFlavourLooks[b];
    // Blender numbers do not run left to right: number 4, lime, stands leftmost at 220 and number
    // 2 rightmost at 670. The body and the trays take this x, and the lock loop reads the same
    // table, so they stay in one column.
    const float x = kBlenderX[b];
    // The juice looks the same at each level, so one picture fills the whole row.
    for (int level = 0; level < kLevels; ++level)
      blenders.juiceSprite[static_cast<std::size_t>(b)][static_cast<std::size_t>(level)] =
          parts.Sprite(std::string(f.picture) + "Juice");
    JuiceMakerClass& blender = blenders.juiceMakers[static_cast<std::size_t>(b)];
    blender.name = f.picture;
    platform::Node& body = Child(parts.kitchen, "Blender" + Lv(b), At(x, kBackY));
    Picture(body, parts.Sprite("blender_0"), kFurniture + 1);
    // This ID is the blender's number, while the jug and trays carry the ingredient's id. For lime
    // these are 4 and 77, and the two must not be mixed.
    body.AddComponent<JuiceDetails>().ID = b;
    blender.juiceMaker = platform::Ref(&body);
    platform::Node& empty = Child(body, "Empty Jug", {0, Px(34), -0.02f});
    Picture(empty, parts.Sprite("jugEmpty"), kFurniture + 2);
    blender.juiceMakerJuiceEmpty = platform::Ref(&empty);
    // The juice jug stands exactly where the empty one does and starts hidden with its juice
    // hidden inside it. Only this jug has a touch area, so the empty one can't be picked up.
    platform::Node& jug = Child(body, f.jug, {0, Px(34), -0.03f});
    Picture(jug, parts.Sprite("jugFull"), kFurniture + 2);
    Touchable(jug, {70, 90});
    jug.AddComponent<IngredientDetails>().ID = f.id;
    platform::Node& juice = Child(jug, "Juice", {0, 0, -0.01f});
    Picture(juice, parts.Sprite(std::string(f.picture) + "Juice"), kFurniture + 3);
    juice.SetActive(false);
    jug.SetActive(false);
    blender.juiceMakerJuice = platform::Ref(&jug);
    auto& whirl = Child(body, "Whirl", {0, Px(40), -0.05f}).AddComponent<platform::ParticleSystem>();
    whirl.node().SetActive(false);
    blender.paritclemaking = platform::Ref(&whirl.node());
    platform::Node& picker = Child(body, "Picker", {0, Px(90), -0.06f});
    Picture(picker, parts.Sprite(std::string(f.picture) + "Fruit"), kFood + 2);
    picker.SetActive(false);
    blender.paritcledrag = platform::Ref(&picker);
    // Both lamps share one spot. The busy one is off and the ready one stays on, so a blender
    // starts out looking idle.
    platform::Node& busy = Child(body, "Busy Light", {Px(26), -Px(44), -0.04f});
    Picture(busy, parts.Sprite("lampRed"), kLight);
    busy.SetActive(false);
    platform::Node& idle = Child(body, "Ready Light", {Px(26), -Px(44), -0.04f});
    Picture(idle, parts.Sprite("lampGreen"), kLight);
    blender.redLight = platform::Ref(&busy);
    blender.greenLight = platform::Ref(&idle);
    // Each level has its own mark, but all lie at the same offset, and the red and green lists
    // refer to the same node. Moving a mark therefore moves the place of both lamps at that level.
    for (int level = 0; level < kLevels; ++level) {
      platform::Node& mark = Child(body, "Lamp Place " + Lv(level), {Px(26), -Px(44), -0.04f});
      blender.redLightPos[static_cast<std::size_t>(level)] = platform::Ref(&mark);
      blender.greenLightPos[static_cast<std::size_t>(level)] = platform::Ref(&mark);
    }
    // The tray in front, one for each level of its row.
    for (int level = 0; level < kLevels; ++level) {
      // The four trays of a blender share one spot and all start hidden. They are added blender by
      // blender, so a tray's index is blender times 4 plus level: lime at level 1 is 17.
      platform::Node& tray = Child(parts.kitchen, f.tray + Lv(level), At(x, kFrontY));
      Picture(tray, parts.Sprite(std::string(f.picture) + "Tray_" + Lv(level)), kTray);
      Touchable(tray, {80, 70});
      tray.AddComponent<IngredientDetails>().ID = f.id;
      tray.SetActive(false);
      parts.manager.flavourTrays.emplace_back(&tray);
    }
  }
  // Locks over the flavours not open yet, by blender; entry 6 is the garnish's.
  // Each lock stands on a place of its own: a lock dims every picture beside
  // it under its parent, and under the kitchen itself that is the whole shop.
  for (int b = 0; b < JuiceMaker::kBlenders; ++b) {
    platform::Node& place = Child(parts.kitchen, "Flavour Place " + Lv(b), At(kBlenderX[b], kFrontY - 70, -1.2f));
    platform::Node& lock = LockedPlace(place, "Flavour Lock " + Lv(b), {0, 0, 0}, kLock);
    // The reference is stored after hiding the lock; entry b must stay blender b's, so nothing
    // else may be added to the list before this loop is over.
    lock.SetActive(false);
    parts.manager.ingredientlockobj.emplace_back(&lock);
  }
}

// Builds the four places where teas are made, then the stack that cups come from. The place,
// shadow and lock lists each get one entry per turn, so the same index means the same place in all
// three.
void Glasses(Parts& parts) {
  constexpr float kXs[4] = {760, 840, 920, 1000};
  platform::Node& shelf = Child(parts.kitchen, "Glass Shelf", At(880, kBackY + 70, -0.9f));
  Picture(shelf, parts.Sprite("glassShelf"), kFurniture);
  for (int id = 0; id < 4; ++id) {
    platform::Node& place = Child(parts.kitchen, "Glass_" + Lv(id), At(kXs[id], kBackY + 10));
    Picture(place, parts.Sprite("glassPlace"), kPlate - 1);
    // The places are 80 pixels apart, so a 76 pixel touch area keeps a tap from reaching two of
    // them.
    Touchable(place, {76, 130});
    auto& details = place.AddComponent<PlateDetails>();
    details.ID = id;
    details.isEmpty = true;
    details.isUnlocked = true;
    // The cup must be the first child created under the place: the lessons and the kitchen's glass
    // list take child 0 as the cup. Adding the lock or anything else before it would break that.
    platform::Node& cup = Child(place, "Item", {0, 0, -0.02f});
    // The cup has no sprite yet and its picture is switched off, so an empty frame is never drawn
    // before a level's picture is chosen.
    Picture(cup, nullptr, kPlate).SetEnabled(false);
    auto& manager = cup.AddComponent<ProductManager>();
    manager.item = platform::Ref(&cup);
    // The rules come from the street, so each cup here is filled and priced by the same tea rules.
    manager.rules = parts.manager.street().Plates();
    CupLayers(parts, cup);
    cup.SetActive(false);
    // The shadow hangs from the kitchen and not from the place, so it needs switching on and off
    // separately from the cup.
    platform::Node& shadow = Child(parts.kitchen, "Glass Shadow " + Lv(id), At(kXs[id], kBackY + 64, -0.95f));
    Picture(shadow, parts.Sprite("cupShadow"), kPlate - 2);
    shadow.SetActive(false);
    parts.manager.glassShadow.emplace_back(&shadow);
    platform::Node& lock = LockedPlace(place, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.tableTopLockobj.emplace_back(&lock);
    parts.manager.glass.emplace_back(&place);
  }
  for (int level = 0; level < kLevels; ++level) {
    // The empty and filled pictures are added in step with the stacks, which keeps the index of
    // all three equal to the glasses row's level.
    parts.manager.glassEmptySprite.push_back(parts.Sprite("cupEmpty_" + Lv(level)));
    parts.manager.glassfilledSprite.push_back(parts.Sprite("cupFull_" + Lv(level)));
    platform::Node& chunk = Child(parts.kitchen, "GlassChunk_" + Lv(level), At(890, kFrontY));
    Picture(chunk, parts.Sprite("cupStack_" + Lv(level)), kTray);
    Touchable(chunk, {70, 100});
    chunk.SetActive(false);
    parts.manager.glassChunk.emplace_back(&chunk);
  }
}

// A pot whose portion is what the hand takes: the cream and the garnish.
void Pots(Parts& parts) {
  struct Pot {
    // A pointer to the manager's list lets one loop build both pots; each row of the table says
    // which list its trays go into.
    NodeList K::* list;
    const char* name;
    const char* picture;
    const char* portion;
    int id;
    float x;
  };
  const Pot pots[] = {{&K::whippedCreameChunk, "WhippedCream_", "creamPot_", "creamSpoon", kWhippedCream, 746},
                      {&K::fruit_GarnishChunk, "Fruit_Garnish_", "garnishBowl_", "garnishPiece", kFruitGarnish, 818}};
  for (const Pot& pot : pots) {
    for (int level = 0; level < kLevels; ++level) {
      // The name is the prefix plus the level, such as WhippedCream_2, the form in which Supply
      // names a tray and by which the lesson finds the cream.
      platform::Node& tray = Child(parts.kitchen, pot.name + Lv(level), At(pot.x, kFrontY));
      Picture(tray, parts.Sprite(pot.picture + Lv(level)), kTray);
      Touchable(tray, {68, 70});
      tray.AddComponent<IngredientDetails>().ID = pot.id;
      // The portion carries the same ingredient id as its pot, so it can be recognised once it is
      // away from the pot. At order 25 it is drawn over the counter, the locks and the lamps.
      platform::Node& portion = Child(tray, "Portion", {0, 0, -0.05f});
      Picture(portion, parts.Sprite(pot.portion), kTray + 20);
      portion.AddComponent<IngredientDetails>().ID = pot.id;
      portion.SetActive(false);
      tray.SetActive(false);
      (parts.manager.*pot.list).emplace_back(&tray);
    }
  }
  // One spoon serves all four cream pots, so it hangs from the kitchen; under a pot it would
  // vanish whenever that level's pot was hidden.
  platform::Node& spoon = Child(parts.kitchen, "Cream Spoon", At(746, kFrontY - 26, -1.1f));
  Picture(spoon, parts.Sprite("creamSpoon"), kTray + 1);
  parts.manager.whipperedcreamSpoonOnIcecream = platform::Ref(&spoon);
  platform::Node& place = Child(parts.kitchen, "Garnish Place", At(818, kFrontY, -1.2f));
  platform::Node& lock = LockedPlace(place, "Garnish Lock", {0, 0, 0}, kLock);
  lock.SetActive(false);
  // Has to be the seventh entry, index 6, after the six flavour locks; this is why Pots must run
  // after Blenders.
  parts.manager.ingredientlockobj.emplace_back(&lock);
}

void Merchandise(Parts& parts) {
  // Works like the pots, one list per row of the table, but the stands and pieces carry product
  // ids, not ingredient ids, because merchandise is handed over whole and never goes into a cup.
  struct Stand {
    NodeList K::* list;
    const char* name;
    const char* picture;
    int id;
    float x;
  };
  const Stand stands[] = {{&K::baloonChunk, "Baloon_", "balloon", kBalloon, 966},
                          {&K::cupChunk, "Cup_", "shopCup", kCups, 1028},
                          {&K::lolipopChunk, "Lolipop_", "lollipop", kLollipop, 1090},
                          {&K::popcornChunk, "Popcorn_", "popcorn", kPopcorn, 1152}};
  for (const Stand& s : stands) {
    // All four levels of a stand share one x and start hidden. The stands are 62 pixels apart with
    // 60 pixel touch areas, so neighbours don't overlap.
    for (int level = 0; level < kLevels; ++level) {
      platform::Node& stand = Child(parts.kitchen, s.name + Lv(level), At(s.x, kFrontY));
      Picture(stand, parts.Sprite(std::string(s.picture) + "Stand_" + Lv(level)), kTray);
      Touchable(stand, {60, 90});
      stand.AddComponent<ProductDetails>().ID = s.id;
      platform::Node& piece = Child(stand, "Piece", {0, 0, -0.05f});
      Picture(piece, parts.Sprite(s.picture), kTray + 20);
      piece.AddComponent<ProductDetails>().ID = s.id;
      piece.SetActive(false);
      stand.SetActive(false);
      (parts.manager.*s.list).emplace_back(&stand);
    }
  }
}

void Oven(Parts& parts) {
  platform::Node& body = Child(parts.kitchen, "Pretzel Oven Maker", At(1098, kBackY));
  Picture(body, parts.Sprite("pretzelOven_0"), kFurniture + 1);
  Touchable(body, {120, 120});
  auto& oven = body.AddComponent<PretzelOvenMaker>();
  // There are three looks for the oven against four pretzel pictures, so a look's index can't be
  // taken straight from a four-step level. Only look 0 is shown at the start.
  for (int look = 0; look < 3; ++look) {
    platform::Node& l = Child(body, "Oven Look " + Lv(look), {0, 0, -0.02f});
    // The two raw pretzels lie at -20 and 20 inside each look, so hiding a look hides its pretzels
    // with it.
    for (int r = 0; r < 2; ++r) {
      platform::Node& raw = Child(l, "Raw_Pretzel", {Px(-20.f + 40.f * static_cast<float>(r)), Px(6), -0.01f});
      Picture(raw, parts.Sprite("pretzelRaw"), kFurniture + 3);
      raw.SetActive(false);
    }
    l.SetActive(look == 0);
    oven.pretzelOvenMakerUpgrade.emplace_back(&l);
  }
  // The open door shows at first. The closed one is drawn one order above it, and the glow above
  // both.
  platform::Node& open = Child(body, "Door Open", {0, -Px(8), -0.03f});
  Picture(open, parts.Sprite("ovenDoorOpen"), kFurniture + 4);
  platform::Node& shut = Child(body, "Door Closed", {0, -Px(8), -0.04f});
  Picture(shut, parts.Sprite("ovenDoorClosed"), kFurniture + 5);
  shut.SetActive(false);
  oven.pretzelOvenOpen = platform::Ref(&open);
  oven.pretzelOvenClose = platform::Ref(&shut);
  platform::Node& glow = Child(body, "Glow", {0, 0, -0.05f});
  Picture(glow, parts.Sprite("ovenGlow"), kFurniture + 6);
  glow.SetActive(false);
  oven.ovenGlow = platform::Ref(&glow);
  for (int level = 0; level < kLevels; ++level)
    oven.pretzelSprite[static_cast<std::size_t>(level)] = parts.Sprite("pretzel_" + Lv(level));
  // The slot carries the picture, while the child inside carries the touch area and the product
  // record. The oven's list holds the slots, so hiding a slot also takes its child out of play.
  // The slots stand at 1058, 1098 and 1138, centred on the oven.
  for (int i = 0; i < 3; ++i) {
    platform::Node& slot =
        Child(parts.kitchen, "PretzelSlot" + Lv(i), At(1058.f + 40.f * static_cast<float>(i), kBackY + 84, -1.1f));
    Picture(slot, parts.Sprite("pretzel_0"), kFood + 1);
    platform::Node& item = Child(slot, "Pretzel_" + Lv(i), {0, 0, -0.01f});
    Touchable(item, {40, 40});
    auto& record = item.AddComponent<ProductDetails>();
    record.ID = kPretzel;
    record.XP = Products::PretzelXP;
    slot.SetActive(false);
    oven.pretzel.emplace_back(&slot);
  }
  parts.manager.pretzelOvenMaker = platform::Ref(&body);
}

// Six fortune cookies on a lacquered tray.
void Cookies(Parts& parts) {
  // The tray holds two rows of three. Each cookie and its mark share an index and an offset, so
  // the mark lies where that cookie was.
  constexpr int kPlaces = 6;
  constexpr float kXs[3] = {-30, 0, 30};
  // The marks have their own parent beside the stand, not under it, so the stand's children are
  // the cookies alone.
  platform::Node& marks = Child(parts.kitchen, "Cookie Marks", At(1216, kBackY + 20, -0.9f));
  platform::Node& stand = Child(parts.kitchen, "SpecialItem Parent", At(1216, kBackY + 20, -1.0f));
  Picture(stand, parts.Sprite("cookieTray"), kFurniture + 1);
  Touchable(stand, {110, 80});
  parts.manager.cookieStand = platform::Ref(&stand);
  auto& cookies = stand.AddComponent<SpecialItem2>();
  // Keeping this address is sound because the rules live in a function's static variable, which
  // lasts as long as the program.
  cookies.rules = &BubbleTeaFortuneCookies();
  for (int level = 0; level < kLevels; ++level) {
    auto sprite = parts.Sprite("fortuneCookie_" + Lv(level));
    // Each level needs one sprite per place, so the level's single picture is repeated six times.
    // The delivery list gets it once per level.
    cookies.specialItem2UpgradeSprites.push_back({std::vector(kPlaces, sprite)});
    parts.manager.fortuneCakeDeliverySprite.push_back(sprite);
  }
  for (int place = 0; place < kPlaces; ++place) {
    // The remainder by 3 gives the column and the first three places form the upper row. Place 4
    // gets x 0, y -10 and z -0.05, and the second row is drawn one order above the first.
    const glm::vec3 local{Px(kXs[place % 3]), place < 3 ? Px(12) : -Px(10), -0.01f * static_cast<float>(place + 1)};
    platform::Node& piece = Child(stand, "Cookie" + Lv(place), local);
    auto& look = Picture(piece, parts.Sprite("fortuneCookie_0"), kFood + place / 3);
    cookies.specialItem2SpriteRenderer.emplace_back(&look);
    piece.AddComponent<ProductDetails>();
    piece.SetActive(false);
    platform::Node& mark = Child(marks, "Cookie Mark" + Lv(place), local);
    Picture(mark, parts.Sprite("cookieMark"), kFurniture + 2);
    mark.SetActive(false);
    cookies.shadowObj.emplace_back(&mark);
  }
}

void Bin(Parts& parts) {
  platform::Node& bin = Child(parts.kitchen, "DustBin", At(1226, kFrontY));
  Picture(bin, parts.Sprite("dustbin"), kTray);
  Touchable(bin, {84, 100});
  // Both lids are built at the same spot and only the closed one starts visible. Wrapping the word
  // in std::string compares the text; two plain character pointers would compare addresses.
  for (const char* lid : {"open", "close"}) {
    platform::Node& part = Child(bin, lid, {0, Px(40), -0.05f});
    Picture(part, parts.Sprite(std::string("binLid_") + lid), kTray + 1);
    part.SetActive(lid == std::string("close"));
  }
  parts.manager.dustbin = platform::Ref(&bin);
}

// A tea shows in its cup with its layers; the rest one picture each.
void DressProduct(Parts& parts, platform::Node& icon, int id, const std::vector<int>& recipe) {
  // Products other than teas get a single picture and return early, so they have no layers. The
  // fortune cookie is the fallback for an id the switch doesn't name.
  if (!IsTea(id)) {
    const char* picture = "fortuneCookie_0";
    switch (id) {
      case kBalloon:
        picture = "balloon";
        break;
      case kCups:
        picture = "shopCup";
        break;
      case kLollipop:
        picture = "lollipop";
        break;
      case kPopcorn:
        picture = "popcorn";
        break;
      case kPretzel:
      case kBobaItem:
        picture = "pretzel_0";
        break;
      default:
        break;
    }
    Picture(icon, parts.Sprite(picture), kFood);
    return;
  }
  // The cup is drawn at 6, under the layers that begin at 7.
  Picture(icon, parts.Sprite("cupFull_0"), kPlate);
  CupLayers(parts, icon);
  for (const auto& layer : icon.Children()) {
    auto* tag = layer->GetComponent<IngredientDetails>();
    // A layer shows when its id is in the recipe. Tea 480 has 76, 77 and 84, so its cream, lime
    // and boba layers are switched on and the rest stay off. A child without a tag is hidden as
    // well.
    layer->SetActive(tag && std::find(recipe.begin(), recipe.end(), tag->ID) != recipe.end());
  }
}

void Counter(Parts& parts) {
  CounterPlan plan;
  plan.coinPile = parts.Sprite("coinPile");
  // The first product id and the recipe table go together: row 0 is 476. The inner callback
  // dresses each icon and works through a reference to parts, so neither callback may be kept
  // beyond the build.
  auto products = [&parts] {
    return BuildProductTemplates(parts.kitchen, kFirstProduct, BubbleTeaPlateRules::TeaRecipes(),
                                 [&parts](platform::Node& icon, int id, const std::vector<int>& recipe) {
                                   DressProduct(parts, icon, id, recipe);
                                 });
  };
  BuildKitchenCounter(parts.kitchen, parts.manager, plan, products, SheetPictures(parts.art));
}

}  // namespace

// Built at the first call and shared from then on. The experience is kept as an address, so its
// value is read when it is needed and not when the rules are made.
const DessertRules& BubbleTeaFortuneCookies() {
  static const DessertRules rules{.city = 10,
                                  .productId = kFortuneCookies,
                                  .unlocked = Global::BubbleTeaFortuneCookiesUnlock,
                                  .stock = Global::BubbleTeaFortuneCookiesCount,
                                  .productRow = K::cookiesRow,
                                  .xp = &Products::FortuneCookiesXP};
  return rules;
}

void BuildBubbleTeaKitchen(platform::Scene& scene, platform::Node& kitchen) {
  // The controller must already be on the kitchen node. If it isn't, the error is logged and
  // nothing is built, which leaves no half-finished shop behind.
  auto* manager = kitchen.GetComponent<K>();
  if (!manager) {
    platform::LogError("The bubble tea shop was built on {} without its controller", kitchen.name);
    return;
  }
  // The art is loaded once here and shared by all the builders through parts.
  Parts parts{scene, kitchen, *manager, scene_kit::LoadArt(kBubbleTeaArt)};
  Steamer(parts);
  Blenders(parts);
  // Fills the glass list, which has to happen before the copy into slab; a place added to glass
  // afterwards would not appear among the plates.
  Glasses(parts);
  // The glass places are the kitchen's plates: what is built on them is served from them.
  manager->slab = manager->glass;
  Pots(parts);
  Merchandise(parts);
  Oven(parts);
  Cookies(parts);
  Bin(parts);
  Counter(parts);
  // Its z of -0.1 puts the catch-all behind the stations at -1, so their touch areas lie in front
  // of it.
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace kalvette
