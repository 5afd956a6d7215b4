// The stations around the counter: the juice press at its left end (four
// glasses under its spouts, a lamp on top), the hot plate in front of it,
// the danish pastry stand at the front right and the bin in the corner.

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"
#include "kitchens/breakfast/breakfast_stations.h"
#include "kitchens/breakfast/breakfast_storage_timer.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace scene_kit;
namespace art = breakfast_art;

namespace {

constexpr float kPressX = 112, kPressY = 470;
constexpr float kGlassXs[4] = {50, 92, 134, 176};  // under the press's spouts
constexpr float kGlassY = 546, kGlassScale = 0.8f;
constexpr float kLampX = 112, kLampY = 402;
// The stand is drawn a little smaller, so its foot stays on the worktop.
constexpr float kDanishX = 950, kDanishY = 650, kDanishScale = 0.8f;
constexpr float kDanishXs[8] = {-60, -43, -26, -9, 8, 25, 42, 59};
constexpr float kWarmerX = 112, kWarmerY = 652;
// A kept main is drawn no wider than its place on the hot plate.
constexpr float kSlotXs[4] = {50, 92, 134, 176};
constexpr float kKeptScale = 0.36f;
constexpr float kBinX = 1225, kBinY = 664;
constexpr int kBodyOrder = 3, kGlassOrder = 6, kPieceOrder = 6;

void BuildPress(BreakfastSceneParts& parts, platform::Node& root) {
  platform::Node& body = Child(root, "Juice Press", At(kPressX, kPressY, -1.0f));
  Picture(body, parts.Level(art::kJuicer, 0), kBodyOrder);
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &root.GetComponent<BreakfastStationRules>()->juice;
  for (int level = 0; level < 4; ++level) {
    machine.colaSprites.push_back({{parts.Level(art::kJuiceEmpty, level), parts.Level(art::kJuiceFull, level)}});
  }
  platform::Node& busy = Child(body, "Busy Light", BreakfastUnder(body, kLampX, kLampY, -0.05f));
  Picture(busy, parts.Sprite(art::kLampRed), kBodyOrder + 1);
  platform::Node& ready = Child(body, "Ready Light", busy.LocalPosition());
  Picture(ready, parts.Sprite(art::kLampGreen), kBodyOrder + 1);
  machine.redLight = platform::Ref(&busy);
  machine.greenLight = platform::Ref(&ready);
  for (int spout = 0; spout < 4; ++spout) {
    platform::Node& stand =
        Child(body, "Spout" + std::to_string(spout), BreakfastUnder(body, kGlassXs[spout], kGlassY, -0.1f));
    stand.SetLocalScale(glm::vec3(kGlassScale));
    platform::Node& glass = Child(stand, "Juice Glass", {0, 0, -0.05f});
    auto& picture = Picture(glass, parts.Level(art::kJuiceEmpty, 0), kGlassOrder);
    glass.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = glass.AddComponent<ProductDetails>();
    record.ID = -1;  // empty until the press fills it
    Touchable(glass, {Px(40), Px(80)});
    auto& drop = Effect(stand, "Pour", {0, Px(40), -0.1f}, kGlassOrder + 1);
    drop.rateOverTime = 14;
    drop.startLifetime = 0.3f;
    drop.startSpeed = 1.0f;
    drop.startSize = {0.08f, 0.12f};
    drop.startColor = {platform::Color::Hex(0xf7931e), platform::Color::Hex(0xffb347)};
    drop.direction = {0, -1};
    drop.spread = 0;
    auto& pulp = Effect(stand, "Pulp", {0, Px(30), -0.1f}, 20);
    pulp.rateOverTime = 1.5f;
    pulp.startLifetime = {0.6f, 1.0f};
    pulp.startSize = {0.05f, 0.1f};
    machine.colaDispencer.emplace_back(glass.GetComponent<BeverageDispenser>());
    machine.productDetails.emplace_back(&record);
    machine.spriteRanderer.emplace_back(&picture);
    machine.colaDrop.emplace_back(&drop);
    machine.steamParticle.emplace_back(&pulp);
    machine.pos.push_back(glass.Position());
    stand.SetActive(false);
  }
}

void BuildDanishStand(BreakfastSceneParts& parts, platform::Node& root) {
  platform::Node& stand = Child(root, "SpecialItem Parent", At(kDanishX, kDanishY, -1.0f));
  stand.SetLocalScale(glm::vec3(kDanishScale));
  Picture(stand, parts.Sprite(art::kDanishStand), kBodyOrder);
  Touchable(stand, {Px(150) / kDanishScale, Px(70) / kDanishScale});
  auto& pastries = stand.AddComponent<SpecialItem2>();
  pastries.rules = &BreakfastDanishPastry();
  for (int level = 0; level < 4; ++level) {
    auto sprite = parts.Level(art::kDanish, std::min(level, 2));
    pastries.specialItem2UpgradeSprites.push_back(
        {std::vector(static_cast<std::size_t>(Global::kFullDessertStand), sprite)});
  }
  for (int place = 0; place < Global::kFullDessertStand; ++place) {
    platform::Node& piece = Child(stand, "Pastry" + std::to_string(place), {Px(kDanishXs[place]), Px(4), -0.05f});
    pastries.specialItem2SpriteRenderer.emplace_back(&Picture(piece, nullptr, kPieceOrder));
    piece.AddComponent<ProductDetails>();
    piece.SetActive(false);
  }
  parts.manager.dessertStand = platform::Ref(&stand);
  stand.SetActive(false);  // shown once the pastries are unlocked
}

// The hot plate's places are named "Storage1" to "Storage4": the digit tells
// how large a main lies there.
platform::Node& Slot(BreakfastSceneParts& parts, platform::Node& warmer, int index) {
  platform::Node& slot =
      Child(warmer, "Storage" + std::to_string(index + 1), BreakfastUnder(warmer, kSlotXs[index], kWarmerY, -0.1f));
  Touchable(slot, {Px(40), Px(56)});
  auto& details = slot.AddComponent<StorageDetails>();
  details.ID = index;
  details.isUnlocked = true;
  platform::Node& kept = Child(slot, "Cooked Ingredients", {0, 0, -0.1f});
  kept.SetLocalScale(glm::vec3(kKeptScale));
  Picture(kept, nullptr, 8);
  kept.AddComponent<IngredientDetails>().ID = -1;
  kept.AddComponent<StorageTimer>();
  Touchable(kept, {Px(40) / kKeptScale, Px(56) / kKeptScale});
  kept.SetActive(false);
  auto& glow = Effect(slot, "Keep Warm", {0, Px(16), -0.2f}, 20);
  glow.sprite = parts.Sprite(art::kSteam);
  glow.rateOverTime = 1.5f;
  glow.startLifetime = {0.8f, 1.2f};
  glow.startSpeed = {0.3f, 0.5f};
  glow.startSize = {0.2f, 0.3f};
  glow.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.3f, platform::Color{1, 1, 1, 0.8f}}, {1, platform::Color{1, 1, 1, 0}}};
  glow.playOnAwake = true;
  slot.SetActive(false);  // shown up to the hot plate's capacity
  return slot;
}

void BuildWarmer(BreakfastSceneParts& parts, platform::Node& root) {
  platform::Node& warmer = Child(root, "Hot Plate", At(kWarmerX, kWarmerY, -1.0f));
  parts.manager.foodWarmerSpriteRendrer = platform::Ref(&Picture(warmer, nullptr, kBodyOrder));
  for (int i = 0; i < 4; ++i) parts.manager.storage.emplace_back(&Slot(parts, warmer, i));
}

void BuildBin(BreakfastSceneParts& parts, platform::Node& root) {
  platform::Node& bin = Child(root, "DustBin", At(kBinX, kBinY, -1.0f));
  Picture(bin, parts.Sprite(art::kDustbin), kBodyOrder);
  Touchable(bin, {Px(96), Px(100)});
  Child(bin, "close");
  Child(bin, "open").SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

}  // namespace

void BuildBreakfastStations(BreakfastSceneParts& parts) {
  platform::Node& root = Child(parts.kitchen, "Stations");
  root.SetActive(false);  // every station wakes with its fields in place
  root.AddComponent<BreakfastStationRules>();
  BuildPress(parts, root);
  BuildDanishStand(parts, root);
  BuildWarmer(parts, root);
  BuildBin(parts, root);
  root.SetActive(true);
}

}  // namespace kalvette
