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
#include "shell/sound_state.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace {

using namespace ramen;
namespace art = ramen_art;
using platform::Node;
using namespace group_scene;

using scene_kit::Child;
using scene_kit::Px;

// The street's art arrives with the city; until it has, the kitchen stands
// without pictures but plays all the same.
std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  // The sheet is asked for again on each call instead of being kept, so a kitchen built after the
  // art arrives gets its pictures. Until then the result is null, and code that takes a sprite
  // from here must accept that.
  const std::shared_ptr<platform::SpriteSheet> sheet = kit::BundleSheet(art::kBundle);
  return sheet ? sheet->Find(name) : nullptr;
}

// The shared scene kit gets its pictures through this function pointer, so a name handed to kArt
// is looked up in this street's own sheet.
constexpr group_scene::Art kArt{&Sprite};

using Parts = group_scene::KitchenParts<RamenStreetKitchenManager>;

// Where each part lies in a bowl and on a tray, as the counter and the order
// bubble both draw it.
constexpr LayerSpot kBowlLayers[] = {
    {"Noodles", kNoodles, "noodlesInBowl_0", {0, 2}, kLayer},
    {"Nori", kNori, "noriInBowl_0", {-18, -6}, kLayer + 1},
    {"BoiledEgg", kBoiledEgg, "boiledEggInBowl_0", {16, -4}, kLayer + 2},
    {"Katsu", kKatsu, "katsuInBowl_0", {4, -10}, kLayer + 3},
};
// Each side has a corner of its own, so any mix of sides can show at once, up to the full tray of
// product 698. Katsu is listed here and in the bowl table with different art and spots, so the two
// tables can't be merged by id.
constexpr LayerSpot kTrayLayers[] = {
    {"Onigiri", kOnigiri, "onigiriOnTray_0", {-30, -12}, kLayer},
    {"EggRolls", kEggRolls, "eggRollsOnTray_0", {30, -12}, kLayer + 1},
    {"Katsu", kKatsu, "katsuOnTray_0", {-30, 14}, kLayer + 2},
    {"SoySauce", kSoySauce, "soySauceOnTray_0", {30, 14}, kLayer + 3},
};

// Four bowl stations on the counter; the broth pot fills the next empty one.
void BuildBowls(Parts& parts) {
  // The loop index is also the place id and must stay within the bowl range 0 to 3 of kPlaces,
  // which decides what the place accepts. The stations stand 120 apart, at x 300, 420, 540 and
  // 660.
  for (int id = 0; id < 4; ++id) {
    Node& station = kArt.Place(parts.manager, parts.kitchen, "Bowl " + std::to_string(id),
                               At(300 + 120 * static_cast<float>(id), 640), id, art::kBowlStation, kFurniture,
                               ApplianceRow(kBowls));
    Touchable(station, {116, 96});
    // This child, not the station, is the dish. RamenPlateRules::Place reads whether it is active
    // as "filled", so showing or hiding it changes what the bowl accepts as well as how it looks.
    Node& dish = Child(station, "Item", {0, 0, -0.02f});
    kArt.Picture(dish, Level(art::kBroth, 0), kFood);
    group_scene::Dish(parts.manager, dish);
    // The bowl stands under its broth, the food above both.
    Node& bowl = Child(dish, "BowlImage", {0, 0, 0.001f});
    kArt.LevelPicture(parts.manager, bowl, art::kBowl, kFood - 1, ApplianceRow(kBowls));
    // The id -1 matches no ingredient, and Place refuses negative ids, so dropping food never
    // switches this picture on as if it were a layer.
    bowl.AddComponent<IngredientDetails>().ID = -1;
    for (const LayerSpot& l : kBowlLayers) kArt.Layer(dish, l);
    // A hidden dish means a bowl without broth, and the bowl rule turns down every ingredient in
    // that state. Left active here, a bowl would take noodles before the pot had filled it.
    dish.SetActive(false);
    Node& lock = LockedPlace(station, "Lock", {0, 0, -0.05f}, kLock);
    // Locks and stations are appended in the same pass, so the same index in slabLock and bowls
    // means the same place. An early exit between the two would shift every later pair.
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.bowls.emplace_back(&station);
  }
  parts.manager.ramenBowlSoupSprites = kArt.Levels(art::kBroth);
}

// Two side trays, always ready at their base price; the first side shows the dish.
void BuildTrays(Parts& parts) {
  // Place ids go on from the bowls: 4 + i gives 4 and 5, the side tray range in kPlaces. The
  // centres fall at x 810 and 960.
  for (int i = 0; i < 2; ++i) {
    // The tray itself is the place's picture: an emptied dish hides its own.
    Node& tray = kArt.Place(parts.manager, parts.kitchen, "Side Plate " + std::to_string(i),
                            At(810 + 150 * static_cast<float>(i), 640), 4 + i,
                            i == 0 ? art::kTrayLeft : art::kTrayRight, kFurniture, ApplianceRow(kSideTrays));
    Touchable(tray, {140, 100});
    Node& dish = Child(tray, "Item", {0, 0, -0.02f});
    kArt.Picture(dish, "", kFood);
    group_scene::Dish(parts.manager, dish);
    for (const LayerSpot& l : kTrayLayers) kArt.Layer(dish, l);
    // Unlike a bowl, a tray with a hidden dish still accepts food: its rule ignores the filled
    // flag, and Place switches the dish on when the first side lands.
    dish.SetActive(false);
    Node& lock = LockedPlace(tray, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.trayLock.emplace_back(&lock);
    parts.manager.tray.emplace_back(&tray);
  }
}

// The range: five noodle pans, the raw noodles beside them and the broth pot.
void BuildRange(Parts& parts) {
  Node& range = Child(parts.kitchen, "Range", At(270, 455, -0.9f));
  kArt.Picture(range, "", kFurniture);
  for (int i = 0; i < 5; ++i) {
    Node& pan = Child(parts.kitchen, "Noodle Pan " + std::to_string(i), At(110 + 75 * static_cast<float>(i), 447));
    kArt.LevelPicture(parts.manager, pan, art::kNoodlePan, kStation, ApplianceRow(kNoodlePans));
    auto& details = pan.AddComponent<FryingPanDetails>();
    // Pans are numbered from 0 in the order they are appended, so details.ID equals the pan's
    // index in fryingPan and fryingPanLock.
    details.ID = i;
    Node& noodles = Child(pan, "Noodles_Empty", {0, Px(4), -0.02f});
    kArt.Picture(noodles, Level(art::kNoodlesInPan, 0), kFood);
    Touchable(noodles, {70, 60});
    // A pan starts empty: the noodles node is there from the start with its touch area, but stays
    // hidden.
    noodles.SetActive(false);
    Node& lock = LockedPlace(pan, "Lock", {0, 0, -0.05f}, kLock, 24);
    parts.manager.fryingPanLock.emplace_back(&lock);
    parts.manager.fryingPan.emplace_back(&pan);
    LockedStandInFor(range, pan, Sprite(Level(art::kNoodlePan, 0)), kStation, 24);
  }
  // One node for each upgrade level, 0 to 3, all on the same spot and all hidden. They are
  // appended in level order, so the level is the index into rawNoodles; showing more than one
  // would stack the pictures.
  for (int level = 0; level < 4; ++level) {
    Node& raw = Child(parts.kitchen, Level("NoodlesRaw_", level), At(80, 640));
    kArt.Picture(raw, Level(art::kNoodlesRaw, level), kStation);
    Touchable(raw, {120, 90});
    raw.SetActive(false);
    parts.manager.rawNoodles.emplace_back(&raw);
  }
  // Three sets of pictures for the same noodles, raw, cooked and burnt, so a change of state can
  // swap the sprite on the pan's node instead of needing a node for each state.
  parts.manager.noodlesSpritesRaw = kArt.Levels(art::kNoodlesInPan);
  parts.manager.noodlesSpritesCooked = kArt.Levels(art::kNoodlesCooked);
  parts.manager.noodlesSpritesBurnt = kArt.Levels(art::kNoodlesBurnt);

  Node& pot = Child(parts.kitchen, "Broth Pot", At(520, 450));
  kArt.LevelPicture(parts.manager, pot, art::kBrothPot, kStation, ApplianceRow(kBrothPot));
  Touchable(pot, {120, 110});
  parts.manager.brothPot = platform::Ref(&pot);
}

// The tubs of toppings and sides along the pass; a touch copies a portion.
void BuildTubs(Parts& parts) {
  struct Tub {
    // A pointer to member names the manager's list to fill, so one loop can serve six differently
    // named fields. A new tub needs a list in the manager and a row in the table below.
    NodeList RamenStreetKitchenManager::* list;
    const char* name;
    int id;
    std::string_view tub, piece;
    float x, y;
  };
  // The id in each row is what the place rules compare on a drop, so it has to agree with the
  // layer tables: katsu, for one, must be kKatsu to show both in a bowl and on a tray.
  const Tub tubs[] = {
      {&RamenStreetKitchenManager::onigiri, "Onigiri_", kOnigiri, art::kOnigiriTub, art::kOnigiri, 640, 450},
      {&RamenStreetKitchenManager::eggRolls, "EggRolls_", kEggRolls, art::kEggRollsTub, art::kEggRolls, 720, 450},
      {&RamenStreetKitchenManager::soySauce, "SoySauce_", kSoySauce, art::kSoySauceTub, art::kSoySauce, 800, 450},
      {&RamenStreetKitchenManager::katsu, "Katsu_", kKatsu, art::kKatsuTub, art::kKatsu, 880, 450},
      {&RamenStreetKitchenManager::boiledEgg, "BoiledEgg_", kBoiledEgg, art::kBoiledEggTub, art::kBoiledEgg, 960, 450},
      {&RamenStreetKitchenManager::nori, "Nori_", kNori, art::kNoriTub, art::kNori, 1040, 450},
  };
  for (const Tub& t : tubs)
    kArt.Tubs(parts.kitchen, parts.manager.*t.list, t.name, t.id, t.tub, At(t.x, t.y), {76, 70}, kStation);
}

// The merchandise shelf by the counter's right end.
void BuildShelf(Parts& parts) {
  Node& shelf = Child(parts.kitchen, "Shelf", At(1200, 490, -0.9f));
  kArt.Picture(shelf, "", kFurniture);
  struct Item {
    NodeList RamenStreetKitchenManager::* list;
    const char* name;
    int product;
    int row;
    std::string_view sprite;
    // The experience value is held by address and read only when the item is built, so the
    // products get whatever the Products field contains at that moment.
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
    // Four looks of the same product share one spot. They are appended by level and all start
    // hidden, so the list index is the level of the look.
    for (int level = 0; level < 4; ++level) {
      Node& item = Child(parts.kitchen, Level(it.name, level), At(1200, it.y));
      kArt.Picture(item, Level(it.sprite, level), kStation);
      Touchable(item, {80, 46});
      auto& product = item.AddComponent<ProductDetails>();
      product.ID = it.product;
      // The price comes from the stored upgrade level of the product's row, not from the loop's
      // level, so all four looks carry the same price. It is set once, while the scene is built.
      product.price = rows::PriceAtStored(rows::Product(it.row, kCity));
      product.XP = *it.xp;
      item.SetActive(false);
      (parts.manager.*it.list).emplace_back(&item);
    }
  }
}

constexpr float kCupDrop = 27;

void BuildKombucha(Parts& parts) {
  // The taps keep only the address of the filling, so it is static: a local object would be gone
  // when this function returns.
  static const KombuchaFilling filling;
  Node& body = Child(parts.kitchen, "Kombucha Taps", At(1110, 640));
  kArt.LevelPicture(parts.manager, body, art::kKombuchaDispenser, kStation, ApplianceRow(kKombuchaTaps));
  auto& taps = body.AddComponent<BeverageManager>();
  taps.filling = &filling;
  // Each entry is a pair for one level, with the empty cup first and the full one second. The
  // order matters, since the two are told apart only by position.
  for (int level = 0; level < 4; ++level)
    taps.colaSprites.push_back({{Sprite(Level(art::kKombuchaEmpty, level)), Sprite(Level(art::kKombuchaFull, level))}});
  for (int spout = 0; spout < 4; ++spout) {
    // The four spouts are spread evenly about the middle of the body, at -45, -15, 15 and 45
    // pixels, and all hang kCupDrop below its centre.
    Node& stand =
        Child(body, "Spout" + std::to_string(spout), {Px(-45 + 30 * static_cast<float>(spout)), -Px(kCupDrop), -0.05f});
    kArt.Spout(taps, stand, spout,
               {"Main Beverage",
                Level(art::kKombuchaEmpty, 0),
                {34, 48},
                24,
                20,
                {platform::Color{0.85f, 0.62f, 0.25f, 1}, platform::Color{0.92f, 0.72f, 0.34f, 1}},
                kKombuchaTea},
               kFood);
  }
  parts.manager.kombuchaTeaDeliverySprite = kArt.Levels(art::kKombuchaDelivery);
}

// The gyoza oven or the takoyaki maker: the body the player taps and its plates beside it.
PlateBatchCooker& BuildBatch(Parts& parts, const char* name, std::string_view body, glm::vec3 at, const char* dishName,
                             int firstId, int ingredient, int row, std::string_view food, std::string_view topping,
                             int toppingId, const char* toppingName) {
  Node& appliance = Child(parts.kitchen, name, at);
  kArt.LevelPicture(parts.manager, appliance, body, kStation, ApplianceRow(row));
  // The scale also shrinks whatever hangs under the appliance, such as the busy lamp. The plate
  // spots are children of the kitchen instead, so they keep their full size and can be shown or
  // hidden apart from the appliance.
  appliance.SetLocalScale(glm::vec3(0.8f));
  Touchable(appliance, {130, 110});
  auto& cooker = appliance.AddComponent<PlateBatchCooker>();
  cooker.ingredient = ingredient;
  cooker.applianceRow = row;
  cooker.city = kCity;
  // Both appliances report a finished batch to the same lesson call, which does nothing unless the
  // lesson step shown is waiting for it.
  cooker.onReady = ramen_lessons::BatchReady;
  Node& busy = Child(appliance, "Busy", {Px(48), Px(40), -0.02f});
  kArt.Picture(busy, art::kLampBusy, kStation + 1);
  busy.SetActive(false);
  cooker.busyLight = platform::Ref(&busy);
  // The spots run to the right of the appliance at 100, 178 and 256 pixels from its centre, with
  // ids firstId to firstId + 2. Each group in kPlaces has exactly three ids, so a fourth plate
  // would take an id outside its group.
  for (int i = 0; i < 3; ++i) {
    Node& spot =
        kArt.Place(parts.manager, parts.kitchen, std::string(name) + " Spot " + std::to_string(i),
                   at + glm::vec3{Px(100 + 78 * static_cast<float>(i)), -Px(6), 0}, firstId + i, {}, kFurniture);
    Node& dish = Child(spot, dishName, {0, 0, -0.02f});
    kArt.Picture(dish, "", kFood);
    Touchable(dish, {76, 66});
    group_scene::Dish(parts.manager, dish);
    // The topping (the tea beside the gyoza, the nori over the takoyaki) is
    // the plate's first layer; the food the appliance lays on it the next.
    kArt.Layer(dish, toppingName, toppingId, Level(topping, 0),
               ingredient == kGyoza ? glm::vec2{30, -8} : glm::vec2{0, -10}, kLayer + 1);
    // This must come after the topping: Place shows a tea or nori by switching on child 0,
    // whatever its id, while the food is found by its ingredient id. The topping is still drawn
    // above the food because its sorting order is one higher.
    kArt.Layer(dish, ingredient == kGyoza ? "Gyoza" : "Takoyaki", ingredient, Level(food, 0), {0, 0}, kLayer);
    dish.SetActive(false);
    spot.SetActive(false);
    // The cooker gets the dishes, not the spots around them. A visible dish is what the place
    // rules count as filled, and only then is a topping accepted.
    cooker.plates.emplace_back(&dish);
  }
  appliance.SetActive(false);
  return cooker;
}

void BuildAppliances(Parts& parts) {
  // First place id 6 gives the oven plates 6 to 8, the gyoza range in kPlaces. With the oven at x
  // 90 they stand at 190, 268 and 346.
  auto& oven = BuildBatch(parts, "Gyoza_Oven", art::kGyozaOven, At(90, 545), "Gyoza_Plate", 6, kGyoza, kGyozaOven,
                          art::kGyozaPlate, art::kKombuchaDelivery, kKombuchaTea, "Kombucha");
  // The automatic settings are given to the oven alone; the takoyaki maker below leaves them at
  // their defaults. The capacity of 3 equals the number of plates BuildBatch makes.
  oven.automaticCapacity = 3;
  oven.automaticSeconds = 3;
  oven.closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  oven.startSound = RamenSound::SFX_GYOZA_FRYING;
  oven.readySound = SoundState::SFX_ITEM_READY;
  oven.readyPause = 0.35;
  oven.automaticTurnSound = RamenSound::SFX_GYOZA_AUTOCOOKER;
  parts.manager.gyozaManager = platform::Ref(&oven);
  parts.manager.gyozaOven = platform::Ref(&oven.node());
  // As a child of the oven, the automatic oven's picture takes on its 0.8 scale and stays out of
  // sight as long as the oven itself is hidden.
  Node& autoOven = Child(oven.node(), "Gyoza Auto Oven", {0, 0, -0.01f});
  kArt.Picture(autoOven, art::kGyozaAutoOven, kStation + 1);
  parts.manager.gyozaAutoOven = platform::Ref(&autoOven);
  Node& sizzle = Child(autoOven, "Sizzle", {0, Px(30), -0.01f});
  kArt.Picture(sizzle, art::kGyozaSizzle, kStation + 2);
  sizzle.SetActive(false);
  parts.manager.gyozaAutoParticle = platform::Ref(&sizzle);
  // Ids 9 to 11 follow the oven's plates and form the takoyaki range. From x 660 the plates stand
  // at 760, 838 and 916.
  auto& maker = BuildBatch(parts, "Takoyaki_Maker", art::kTakoyakiMaker, At(660, 545), "Takoyaki_Plate", 9, kTakoyaki,
                           kTakoyakiMaker, art::kTakoyakiPlate, art::kNoriOnTakoyaki, kNori, "Nori");
  maker.closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  maker.startSound = SoundState::SFX_FRY_SANDWICH;
  maker.readySound = SoundState::SFX_ITEM_READY;
  maker.readyPause = 0.35;
  Node& ready = Child(maker.node(), "Ready", {Px(48), Px(20), -0.02f});
  kArt.Picture(ready, art::kLampReady, kStation + 1);
  maker.idleLight = platform::Ref(&ready);
  parts.manager.takoyakiManager = platform::Ref(&maker);
  parts.manager.takoyakiFryer = platform::Ref(&maker.node());
}

// The mochi stand between the oven and the maker: two rows of four pieces.
void BuildMochiStand(Parts& parts) {
  static constexpr group_scene::DessertStandLook kLook{
      "Mochi", "Mochi", art::kMochiStand, {170, 80}, art::kMochi, art::kMochiShadow, -54, 36, 12, -10};
  // At x 520 the stand falls between the oven's last plate at 346 and the maker at 660, so moving
  // either appliance means checking this spot too.
  kArt.DessertStand(parts.kitchen, 520, 545, RamenMochi(), kLook, kStation, kFood);
}

void BuildBin(Parts& parts) {
  parts.manager.dustbin =
      platform::Ref(&kArt.Bin(parts.kitchen, At(1210, 650), {90, 110}, art::kDustbin, art::kDustbin, kStation));
}

// A product as the order bubble shows it: a bowl or tray with its parts, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  // A recipe starting with -1 belongs to a product that no plate builds, so it gets one picture
  // and no layers. Reading front() needs at least one entry, which is why such products hold {-1}
  // and not an empty list. The chain ends in the fan, so a new product of this kind needs its own
  // branch or it will look like one.
  if (recipe.front() < 0) {
    const std::string_view alone = id == kKt                ? art::kKombuchaDelivery
                                   : id == kMochi           ? art::kMochiDelivery
                                   : id == kChocolateSticks ? art::kChocolateSticks
                                   : id == kKitsuneMask     ? art::kKitsuneMask
                                   : id == kKawaiiPlushies  ? art::kKawaiiPlushies
                                                            : art::kJapaneseFan;
    kArt.Picture(icon, Level(alone, 0), kFood);
    return;
  }
  // These tests rely on each recipe being in ascending order. Noodles, 114, are the lowest id and
  // so come first; takoyaki, 123, is the highest and comes last. Product 690, {119, 123}, thus
  // gets the takoyaki plate, 691, {118, 120}, the gyoza plate, and 684, {115, 116}, falls through
  // to a tray.
  const std::string base = recipe.front() == kNoodles                                  ? Level(art::kBowl, 0)
                           : recipe.back() == kTakoyaki                                ? Level(art::kTakoyakiPlate, 0)
                           : recipe.front() == kKombuchaTea || recipe.back() == kGyoza ? Level(art::kGyozaPlate, 0)
                                                                                       : Level(art::kTrayLeft, 0);
  kArt.Picture(icon, base, kFood);
  // The batch plates carry their topping where the appliance lays it: the
  // nori over the takoyaki, the tea cup beside the gyoza.
  const auto has = [&recipe](int part) { return std::find(recipe.begin(), recipe.end(), part) != recipe.end(); };
  if (recipe.back() == kTakoyaki && has(kNori))
    kArt.Picture(Child(icon, "Layer" + std::to_string(kNori), {0, Px(10), -0.01f}), Level(art::kNoriOnTakoyaki, 0),
                 kLayer + 2);
  if (recipe.back() == kGyoza && has(kKombuchaTea))
    kArt.Picture(Child(icon, "Layer" + std::to_string(kKombuchaTea), {Px(30), Px(8), -0.01f}),
                 Level(art::kKombuchaDelivery, 0), kLayer + 2);
  // Gyoza and takoyaki dishes also go through the loop with the tray table, but none of their ids,
  // 118, 119, 120 and 123, is in it, so nothing is drawn twice. For 692, {114, 119, 121}, the bowl
  // table adds noodles, nori and katsu.
  const bool bowl = recipe.front() == kNoodles;
  for (int part : recipe) {
    for (const LayerSpot& l :
         bowl ? std::span<const LayerSpot>(kBowlLayers) : std::span<const LayerSpot>(kTrayLayers)) {
      if (l.id != part) continue;
      // The tables count y downwards, as pixels in a picture do, so it is negated here. Katsu in a
      // bowl, at y -10, ends up 10 pixels above the centre.
      Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(l.at.x), -Px(l.at.y), -0.01f});
      kArt.Picture(layer, l.sprite, l.order + 1);
    }
  }
}

void BuildCounter(Parts& parts) {
  // The recipes are passed with the id of the first product because the table is indexed from it:
  // row 0 is 675 and row 24 is the mochi, 699. DressDish goes along as a callback that draws each
  // product's icon.
  kArt.Counter(parts.kitchen, parts.manager, art::kCoinPile, kCoin, kFirstProduct, ProductIngredients(), DressDish);
}

void BuildBar(Parts& parts) {
  Node& top = Child(parts.kitchen, "Counter Top", At(640, 555, -0.5f));
  kArt.Picture(top, art::kKitchenTop, kBack + 1);
  scene_kit::CatchAll(parts.kitchen, kCatchAllZ);
}

}  // namespace

// Fills an empty kitchen node. Each step below adds its nodes under the kitchen and stores
// references to them in the street's manager, which is how play later finds them. Most parts are
// left hidden or locked, so building decides what exists, not what the player can use at a given
// level.
void BuildRamenKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = group_scene::Controller<RamenStreetKitchenManager>(kitchen, "ramen");
  // Without a manager there is nowhere to record the parts, so the kitchen is left unbuilt; Parts
  // holds a reference and can't be made from null.
  if (!manager) return;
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
