// The stations around the worktop: the neutron zing machine against the
// left wall (four glasses under its nozzles), the churros stand and the
// food warmer in the front row, and the recycler at the front right.

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"
#include "kitchens/space/space_stations.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace scene_kit;
namespace art = space_art;

namespace {

constexpr float kMachineX = 135, kMachineY = 440;
constexpr float kGlassXs[4] = {66, 112, 158, 204};  // under the nozzles
constexpr float kGlassY = 478, kGlassScale = 0.8f;
constexpr float kLampX = 135, kLampY = 384;
constexpr float kChurrosX = 665, kChurrosY = 652;
constexpr float kChurrosXs[8] = {-56, -40, -24, -8, 8, 24, 40, 56};
constexpr float kWarmerX = 830, kWarmerY = 652;
// A kept main is drawn no wider than its cell, so it stays inside the warmer.
constexpr float kSlotXs[4] = {770, 810, 850, 890};
constexpr float kKeptScale = 0.32f;
constexpr float kBinX = 1228, kBinY = 656;
constexpr int kBodyOrder = 3, kGlassOrder = 6, kPieceOrder = 6;

void BuildZingMachine(SpaceSceneParts& parts, platform::Node& root) {
  platform::Node& body = Child(root, "Zing Machine", At(kMachineX, kMachineY, -1.0f));
  Picture(body, parts.Level(art::kZingMachine, 0), kBodyOrder);
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &root.GetComponent<SpaceStationRules>()->zing;
  for (int level = 0; level < 4; ++level) {
    machine.colaSprites.push_back({{parts.Level(art::kZingEmpty, level), parts.Level(art::kZingFull, level)}});
  }
  platform::Node& busy = Child(body, "Busy Light", SpaceUnder(body, kLampX, kLampY, -0.05f));
  Picture(busy, parts.Sprite(art::kLampBusy), kBodyOrder + 1);
  platform::Node& ready = Child(body, "Ready Light", busy.LocalPosition());
  Picture(ready, parts.Sprite(art::kLampReady), kBodyOrder + 1);
  machine.redLight = platform::Ref(&busy);
  machine.greenLight = platform::Ref(&ready);
  for (int spout = 0; spout < 4; ++spout) {
    platform::Node& stand =
        Child(body, "Spout" + std::to_string(spout), SpaceUnder(body, kGlassXs[spout], kGlassY, -0.1f));
    stand.SetLocalScale(glm::vec3(kGlassScale));
    Picture(Child(stand, "Shadow", {0, -Px(34), 0.02f}), parts.Sprite(art::kGlassShadow), kGlassOrder - 1);
    platform::Node& glass = Child(stand, "Zing Glass", {0, 0, -0.05f});
    auto& picture = Picture(glass, parts.Level(art::kZingEmpty, 0), kGlassOrder);
    glass.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = glass.AddComponent<ProductDetails>();
    record.ID = -1;  // empty until the machine fills it
    Touchable(glass, {Px(46), Px(80)});
    auto& drop = Effect(stand, "Pour", {0, Px(40), -0.1f}, kGlassOrder + 1);
    drop.rateOverTime = 14;
    drop.startLifetime = 0.3f;
    drop.startSpeed = 1.0f;
    drop.startSize = {0.08f, 0.12f};
    drop.startColor = {platform::Color::Hex(0x3ff2c8), platform::Color::Hex(0xb58cff)};
    drop.direction = {0, -1};
    drop.spread = 0;
    auto& fizz = Effect(stand, "Fizz", {0, Px(30), -0.1f}, 20);
    fizz.rateOverTime = 2;
    fizz.startLifetime = {0.6f, 1.0f};
    fizz.startSize = {0.04f, 0.08f};
    machine.colaDispencer.emplace_back(glass.GetComponent<BeverageDispenser>());
    machine.productDetails.emplace_back(&record);
    machine.spriteRanderer.emplace_back(&picture);
    machine.colaDrop.emplace_back(&drop);
    machine.steamParticle.emplace_back(&fizz);
    machine.pos.push_back(glass.Position());
    stand.SetActive(false);
  }
}

void BuildChurros(SpaceSceneParts& parts, platform::Node& root) {
  platform::Node& stand = Child(root, "SpecialItem Parent", At(kChurrosX, kChurrosY, -1.0f));
  Picture(stand, parts.Sprite(art::kChurrosStand), kBodyOrder);
  Touchable(stand, {Px(150), Px(70)});
  auto& churros = stand.AddComponent<SpecialItem2>();
  churros.rules = &SpaceChurros();
  for (int level = 0; level < 4; ++level) {
    auto sprite = parts.Level(art::kChurros, std::min(level, 2));
    churros.specialItem2UpgradeSprites.push_back(
        {std::vector(static_cast<std::size_t>(Global::kFullDessertStand), sprite)});
  }
  for (int place = 0; place < Global::kFullDessertStand; ++place) {
    const glm::vec3 at{Px(kChurrosXs[place]), Px(4), -0.05f};
    // Each place keeps its shadow once its piece is taken.
    platform::Node& shadow = Child(stand, "Shadow" + std::to_string(place), {at.x, at.y - Px(6), -0.04f});
    Picture(shadow, parts.Sprite(art::kChurrosShadow), kPieceOrder - 1);
    shadow.SetActive(false);
    churros.shadowObj.emplace_back(&shadow);
    platform::Node& piece = Child(stand, "Churros" + std::to_string(place), at);
    churros.specialItem2SpriteRenderer.emplace_back(&Picture(piece, nullptr, kPieceOrder));
    piece.AddComponent<ProductDetails>();
    piece.SetActive(false);
  }
  parts.manager.dessertStand = platform::Ref(&stand);
  stand.SetActive(false);  // shown once the churros are unlocked
}

platform::Node& Slot(SpaceSceneParts& parts, platform::Node& warmer, int index) {
  platform::Node& slot =
      Child(warmer, "Storage" + std::to_string(index), SpaceUnder(warmer, kSlotXs[index], kWarmerY, -0.1f));
  Touchable(slot, {Px(40), Px(56)});
  auto& details = slot.AddComponent<StorageDetails>();
  details.ID = index;
  details.isUnlocked = true;
  platform::Node& kept = Child(slot, "Cooked Ingredients", {0, 0, -0.1f});
  kept.SetLocalScale(glm::vec3(kKeptScale));
  Picture(kept, nullptr, 8);
  kept.AddComponent<IngredientDetails>().ID = -1;
  Touchable(kept, {Px(40) / kKeptScale, Px(56) / kKeptScale});
  kept.SetActive(false);
  auto& glow = Effect(slot, "Keep Warm", {0, Px(16), -0.2f}, 20);
  SpaceSteam(glow, parts.Sprite(art::kSteam));
  glow.rateOverTime = 1.5f;
  glow.startSize = {0.2f, 0.3f};
  glow.playOnAwake = true;
  slot.SetActive(false);  // shown up to the warmer's capacity
  return slot;
}

void BuildWarmer(SpaceSceneParts& parts, platform::Node& root) {
  platform::Node& warmer = Child(root, "Food Warmer", At(kWarmerX, kWarmerY, -1.0f));
  parts.manager.foodWarmerSpriteRendrer = platform::Ref(&Picture(warmer, nullptr, kBodyOrder));
  for (int i = 0; i < 4; ++i) parts.manager.storage.emplace_back(&Slot(parts, warmer, i));
}

void BuildBin(SpaceSceneParts& parts, platform::Node& root) {
  platform::Node& bin = Child(root, "DustBin", At(kBinX, kBinY, -1.0f));
  Picture(bin, parts.Sprite(art::kDustbin), kBodyOrder);
  Touchable(bin, {Px(90), Px(100)});
  Child(bin, "close");
  Child(bin, "open").SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

}  // namespace

void BuildSpaceStations(SpaceSceneParts& parts) {
  platform::Node& root = Child(parts.kitchen, "Stations");
  root.SetActive(false);  // every station wakes with its fields in place
  root.AddComponent<SpaceStationRules>();
  BuildZingMachine(parts, root);
  BuildChurros(parts, root);
  BuildWarmer(parts, root);
  BuildBin(parts, root);
  root.SetActive(true);
}

}  // namespace kalvette
