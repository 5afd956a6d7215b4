#include "kitchens/tapas/tapas_scene.h"

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/group_scene_kit.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_plate_rules.h"
#include "kitchens/tapas/tapas_rows.h"
#include "kitchens/tapas/tapas_stations.h"
#include "kitchens/tapas/tapas_warmer.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace {

using namespace tapas;
using platform::Node;
using namespace group_scene;

using scene_kit::Child;
using scene_kit::Px;

constexpr std::string_view kBundle = "tapas";

std::shared_ptr<platform::Sprite> Sprite(std::string_view name) {
  const std::shared_ptr<platform::SpriteSheet> sheet = kit::BundleSheet(kBundle);
  return sheet ? sheet->Find(name) : nullptr;
}

constexpr group_scene::Art kArt{&Sprite};

using Parts = group_scene::KitchenParts<TapasKitchenManager>;

// Where each part lies on a serving plate, as the counter and the bubble both
// draw it: the main in the middle, the fried side to its left, the olives at
// the back, the lemon at the right and the aioli in its little dish in front.
struct LayerLook {
  int id;
  const char* name;  // the layer's object name; the sauces' names are what the bin and the hints read
  const char* sprite;
  glm::vec2 at;
  int order;
};
constexpr LayerLook kPlateLayers[] = {
    {kCalamari, "Calamari", "calamariOnPlate", {4, 2}, kLayer + 1},
    {kChorizo, "Chorizo", "chorizoOnPlate", {4, 2}, kLayer + 1},
    {kPatatasBravas, "PatatasBravas", "bravasOnPlate", {-34, 0}, kLayer + 2},
    {kPadronPeppers, "PadronPepper", "padronOnPlate", {-34, 0}, kLayer + 2},
    {kMarinatedOlive, "MarinatedOlive", "oliveOnPlate", {-6, -22}, kLayer},
    {kLemonSlice, "LemonSlice", "lemonOnPlate", {38, -4}, kLayer + 3},
    {kChilliAioli, "ChilliAioli", "aioliOnPlate", {22, 20}, kLayer + 4},
};
constexpr LayerLook kCroquetteLayers[] = {
    {kCroquette, "Croquette", "croquettesOnPlate", {0, 0}, kLayer},
    {kBechamelSauce, "BechamelSauce", "bechamelOnCroquettes", {0, -6}, kLayer + 1},
};

// Four serving plates along the front of the counter, ready for a main.
void BuildPlates(Parts& parts) {
  for (int id = 0; id < 4; ++id) {
    Node& plate = kArt.Place(parts.manager, parts.kitchen, "Tapas Plate " + std::to_string(id),
                             At(300 + 128 * static_cast<float>(id), 645), id, "plateSpot", kFurniture);
    Touchable(plate, {124, 96});
    Node& dish = Child(plate, "Item", {0, 0, -0.02f});
    kArt.LevelPicture(parts.manager, dish, "plate_", kFood, ApplianceRow(kServingPlates));
    group_scene::Dish(parts.manager, dish);
    for (const LayerLook& l : kPlateLayers) kArt.Layer(dish, l.name, l.id, l.sprite, l.at, l.order);
    Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
    parts.manager.slabLock.emplace_back(&lock);
    parts.manager.servingPlates.emplace_back(&plate);
  }
}

// The range: four groups of three pans over the burners, each group's raw
// tray in front of it.
void BuildPans(Parts& parts) {
  Node& range = Child(parts.kitchen, "Range", At(420, 452, -0.9f));
  kArt.Picture(range, "range", kFurniture);
  for (int g = 0; g < 4; ++g) {
    const auto at = static_cast<std::size_t>(g);
    const PanGroup& group = kPanGroups[at];
    const float x0 = 92 + 196 * static_cast<float>(g);
    for (int i = 0; i < kPansPerGroup; ++i) {
      const int id = g * kPansPerGroup + i;
      Node& pan = Child(parts.kitchen, "Pan " + std::to_string(id), At(x0 + 62 * static_cast<float>(i), 450));
      kArt.LevelPicture(parts.manager, pan, "pan_", kStation, ApplianceRow(group.applianceRow));
      auto& details = pan.AddComponent<FryingPanDetails>();
      details.ID = id;
      Node& tapa = Child(pan, std::string(group.name) + "_Empty", {0, Px(2), -0.02f});
      kArt.Picture(tapa, Level(std::string(group.art) + "InPan_", 0), kFood);
      Touchable(tapa, {60, 54});
      tapa.SetActive(false);
      Node& lock = LockedPlace(pan, "Lock", {0, 0, -0.05f}, kLock, 20);
      parts.manager.panLocks[at].emplace_back(&lock);
      parts.manager.pans[at].emplace_back(&pan);
      parts.manager.fryingPan.emplace_back(&pan);
      LockedStandInFor(range, pan, Sprite("pan_0"), kStation, 20);
    }
    for (int level = 0; level < 4; ++level) {
      Node& raw = Child(parts.kitchen, Level(std::string(group.name) + "Raw_", level), At(x0 + 62, 540));
      kArt.Picture(raw, Level(std::string(group.art) + "Raw_", level), kStation);
      Touchable(raw, {120, 70});
      raw.SetActive(false);
      parts.manager.rawTrays[at].emplace_back(&raw);
    }
    parts.manager.rawSprites[at] = kArt.Levels(std::string(group.art) + "InPan_");
    parts.manager.cookedSprites[at] = kArt.Levels(std::string(group.art) + "Cooked_");
    parts.manager.burntSprites[at] = kArt.Levels(std::string(group.art) + "Burnt_");
  }
}

// The bowls: olives and lemon at the left of the plates, aioli and bechamel
// at their right; a touch copies a portion.
void BuildBowls(Parts& parts) {
  struct Bowl {
    NodeList TapasKitchenManager::* list;
    const char* name;
    int id;
    const char* sprite;
    float x, y;
  };
  const Bowl bowls[] = {
      {&TapasKitchenManager::marinatedOlive, "MarinatedOlive_", kMarinatedOlive, "oliveBowl", 95, 640},
      {&TapasKitchenManager::lemonSlice, "LemonSlice_", kLemonSlice, "lemonBowl", 190, 655},
      {&TapasKitchenManager::chilliAioli, "ChilliAioli_", kChilliAioli, "aioliBowl", 820, 650},
      {&TapasKitchenManager::bechamelSauce, "BechamelSauce_", kBechamelSauce, "bechamelBowl", 910, 650},
  };
  for (const Bowl& b : bowls)
    kArt.Tubs(parts.kitchen, parts.manager.*b.list, b.name, b.id, std::string(b.sprite) + "_", At(b.x, b.y), {88, 70},
              kStation);
}

// Four fresca dispensers along the back wall, each glass jar with its own tap and cup.
void BuildFrescas(Parts& parts) {
  static const FrescaFilling kFillings[] = {FrescaFilling(kFrescas[0]), FrescaFilling(kFrescas[1]),
                                            FrescaFilling(kFrescas[2]), FrescaFilling(kFrescas[3])};
  for (int f = 0; f < 4; ++f) {
    const Fresca& fresca = kFrescas[static_cast<std::size_t>(f)];
    const std::string art = fresca.art;
    Node& body = Child(parts.kitchen, art + " Dispenser", At(905 + 88 * static_cast<float>(f), 468));
    kArt.LevelPicture(parts.manager, body, art + "Dispenser_", kStation, ApplianceRow(fresca.applianceRow));
    auto& machine = body.AddComponent<BeverageManager>();
    machine.filling = &kFillings[f];
    for (int level = 0; level < 4; ++level)
      machine.colaSprites.push_back({{Sprite("cupEmpty"), Sprite(Level(art + "Cup_", level))}});
    Node& stand = Child(body, "Spout0", {0, -Px(30), -0.05f});
    kArt.Spout(machine, stand, 0, {"Fresca Cup", "cupEmpty", {40, 56}, 26, 18}, kFood);
    body.SetActive(false);
    parts.manager.frescas[static_cast<std::size_t>(f)] = platform::Ref(&machine);
  }
}

constexpr int kAutoFryerPlates = 3;

// The croquette fryer and its four plates beside it; the automatic fryer stands over the hand-worked one.
void BuildFryer(Parts& parts) {
  const glm::vec3 at = At(870, 556);
  Node& appliance = Child(parts.kitchen, "Croquette Fryer", at);
  kArt.LevelPicture(parts.manager, appliance, "fryer_", kStation, ApplianceRow(kCroquetteFryer));
  Touchable(appliance, {110, 90});
  auto& cooker = appliance.AddComponent<PlateBatchCooker>();
  cooker.ingredient = kCroquette;
  cooker.applianceRow = kCroquetteFryer;
  cooker.city = parts.manager.street().City();
  // The hand-worked fryer sizzles, the automatic one hums; both ding when the croquettes are ready.
  cooker.closeSound = SoundState::SFX_OVEN_LID_CLOSE;
  cooker.startSound = SoundState::SFX_CHICKEN_WINGS_FRYING;
  cooker.automaticStartSound = SoundState::SFX_OVEN;
  cooker.readySound = SoundState::SFX_ITEM_READY;
  cooker.readyPause = 0.35;
  // The automatic fryer fries at its own pace, the one its hum lasts, and
  // always fills three of the four plates, whatever the fryer's row gives.
  cooker.automaticSeconds = PotatoWedgesManager::autoFryerCroquetteTimeTapas;
  cooker.automaticCapacity = kAutoFryerPlates;
  Node& light = Child(appliance, "Busy", {Px(40), Px(34), -0.02f});
  kArt.Picture(light, "busyLight", kStation + 1);
  light.SetActive(false);
  cooker.busyLight = platform::Ref(&light);
  for (int i = 0; i < kCroquettePlates; ++i) {
    const glm::vec3 slotAt = at + glm::vec3{Px(86 + 70 * static_cast<float>(i)), -Px(4), 0};
    Node& slot = kArt.Place(parts.manager, parts.kitchen, "Croquette Slot " + std::to_string(i), slotAt,
                            kFirstCroquettePlate + i, "slotSpot", kFurniture);
    Node& dish = Child(slot, "CroquettePlate", {0, 0, -0.02f});
    kArt.Picture(dish, "croquettePlate", kFood);
    Touchable(dish, {68, 60});
    group_scene::Dish(parts.manager, dish);
    for (const LayerLook& l : kCroquetteLayers) kArt.Layer(dish, l.name, l.id, l.sprite, l.at, l.order);
    dish.SetActive(false);
    slot.SetActive(false);
    cooker.plates.emplace_back(&dish);
    // A plate the fryer does not fill yet stands dimmed under its lock.
    LockedStandInFor(appliance, slot, Sprite("slotSpot"), kFurniture, 20);
  }
  appliance.SetActive(false);
  parts.manager.croquetteFyerManager = platform::Ref(&cooker);
  parts.manager.croquetteFryer = platform::Ref(&appliance);
  Node& autoFryer = Child(appliance, "Auto Fryer", {0, 0, -0.01f});
  kArt.Picture(autoFryer, "fryerAuto", kStation + 1);
  autoFryer.SetActive(false);
  parts.manager.croquetteAutoFryer = platform::Ref(&autoFryer);
}

// The tres leches stand at the counter's right: two rows of four slices.
void BuildCakeStand(Parts& parts) {
  static constexpr group_scene::DessertStandLook kLook{"Cake",     "Tres Leches", "cakeStand", {170, 80}, "tresLeches_",
                                                       "slotSpot", -54,           36,          12,        -10};
  kArt.DessertStand(parts.kitchen, 1182, 655, TapasTresLechesCake(), kLook, kStation, kFood);
}

// The food warmer: a glass case of four places in two rows, shuttered where a
// place is not yet bought. A kept tapa sits behind its pane with steam over it.
constexpr glm::vec2 kWarmerAt = {1030, 646};
constexpr glm::vec2 kWarmerPlaces[] = {{-32, -23}, {32, -23}, {-32, 21}, {32, 21}};

void BuildWarmer(Parts& parts) {
  Node& warmer = Child(parts.kitchen, "Food Warmer", At(kWarmerAt.x, kWarmerAt.y, -0.95f));
  parts.manager.foodWarmer = platform::Ref(&warmer);
  parts.manager.foodWarmerSpriteRendrer = platform::Ref(&kArt.Picture(warmer, "warmer_0", kStation));
  parts.manager.foodWarmerSprites = kArt.Levels("warmer_");
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 place = kWarmerPlaces[i];
    Node& slot = Child(warmer, "Storage" + std::to_string(i), {Px(place.x), -Px(place.y), -0.05f});
    Touchable(slot, {52, 38});
    auto& details = slot.AddComponent<StorageDetails>();
    details.ID = i;
    details.isUnlocked = true;
    slot.AddComponent<TapasWarmerSlot>();
    Node& kept = Child(slot, "Cooked Ingredients", {0, Px(4), -0.02f});
    kept.SetLocalScale(glm::vec3(0.85f));
    kArt.Picture(kept, "", kWarmerKeptOrder);
    kept.AddComponent<IngredientDetails>().ID = -1;
    Touchable(kept, {54, 40});
    kept.SetActive(false);
    Node& steam = Child(slot, "Steam", {0, Px(16), -0.03f});
    kArt.Picture(steam, "warmerSteam", kWarmerKeptOrder + 1);
    steam.SetActive(false);
    slot.SetActive(false);  // shown up to the warmer's capacity
    parts.manager.storage.emplace_back(&slot);
  }
  warmer.SetActive(false);
}

void BuildBin(Parts& parts) {
  parts.manager.dustbin =
      platform::Ref(&kArt.Bin(parts.kitchen, At(1243, 562), {72, 100}, "binClosed", "binOpen", kStation));
}

// A product as the order bubble shows it: a plate with its parts, the
// croquettes on their plate, or one picture.
void DressDish(Node& icon, int id, const std::vector<int>& recipe) {
  if (recipe.empty() || recipe.front() < 0) {
    if (IsFresca(id)) {
      kArt.Picture(icon, Level(std::string(kFrescas[static_cast<std::size_t>(id - kCucumberFresca)].art) + "Cup_", 0),
                   kFood);
    } else {
      kArt.Picture(icon, "tresLeches_0", kFood);
    }
    return;
  }
  const bool croquettes = recipe.back() == kCroquette;
  kArt.Picture(icon, croquettes ? "croquettePlate" : "plate_0", kFood);
  for (int part : recipe) {
    for (const auto& layers :
         {std::span<const LayerLook>(kPlateLayers), std::span<const LayerLook>(kCroquetteLayers)}) {
      for (const LayerLook& l : layers) {
        if (l.id != part) continue;
        Node& layer = Child(icon, "Layer" + std::to_string(part), {Px(l.at.x), -Px(l.at.y), -0.01f});
        kArt.Picture(layer, l.sprite, l.order);
        layer.AddComponent<IngredientDetails>().ID = part;  // the bubble tells a croquette dish by it
      }
    }
  }
}

void BuildCounter(Parts& parts) {
  // The places stand where the first street's do.
  kArt.Counter(parts.kitchen, parts.manager, "coinPile", kCoin, kFirstProduct, ProductIngredients(), DressDish);
}

// The bar's wall, awning, counter and worktop come from the street's sheet
// (the level lays them out); the kitchen adds the catch-all behind its stations.
void BuildBar(Parts& parts) { scene_kit::CatchAll(parts.kitchen, kCatchAllZ); }

}  // namespace

void BuildTapasKitchen(platform::Scene& scene, Node& kitchen) {
  auto* manager = group_scene::Controller<TapasKitchenManager>(kitchen, "tapas");
  if (!manager) return;
  Parts parts{scene, kitchen, *manager};
  BuildBar(parts);
  BuildPlates(parts);
  BuildPans(parts);
  BuildBowls(parts);
  BuildFrescas(parts);
  BuildFryer(parts);
  BuildCakeStand(parts);
  BuildWarmer(parts);
  BuildBin(parts);
  BuildCounter(parts);
}

}  // namespace kalvette
