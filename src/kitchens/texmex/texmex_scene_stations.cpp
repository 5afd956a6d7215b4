// The stations around the worktop: the smoothie blender on the left, the
// churros tray under it, the food warmer beside the bin on the right.

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_scene.h"
#include "kitchens/texmex/texmex_stations.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr float kBlenderX = 118, kBlenderY = 440;
constexpr float kCupXs[4] = {52, 96, 140, 184};
constexpr float kCupY = 500, kCupScale = 0.8f;
constexpr float kChurrosX = 118, kChurrosY = 640;
constexpr float kChurrosXs[8] = {-66, -47, -28, -9, 10, 29, 48, 67};
constexpr float kWarmerX = 1080, kWarmerY = 650;
constexpr float kSlotXs[4] = {1032, 1064, 1096, 1128};
constexpr float kBinX = 1220, kBinY = 645;
constexpr int kBodyOrder = 3, kCupOrder = 6, kPieceOrder = 6;

void BuildBlender(TexMexSceneParts& parts, platform::Node& root) {
  platform::Node& body = Child(root, "Blender", At(kBlenderX, kBlenderY, -1.0f));
  Picture(body, parts.Level("blender_", 0), kBodyOrder);
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &root.GetComponent<TexMexStationRules>()->smoothie;
  for (int level = 0; level < 4; ++level) {
    machine.colaSprites.push_back({{parts.Level("smoothieEmpty_", level), parts.Level("smoothieFull_", level)}});
  }
  platform::Node& busy = Child(body, "Busy Light", TexMexUnder(body, kBlenderX + 60, kBlenderY - 70, -0.05f));
  Picture(busy, parts.Sprite("lampRed"), kBodyOrder + 1);
  platform::Node& ready = Child(body, "Ready Light", busy.LocalPosition());
  Picture(ready, parts.Sprite("lampGreen"), kBodyOrder + 1);
  machine.redLight = platform::Ref(&busy);
  machine.greenLight = platform::Ref(&ready);
  for (int spout = 0; spout < 4; ++spout) {
    platform::Node& stand =
        Child(body, "Spout" + std::to_string(spout), TexMexUnder(body, kCupXs[spout], kCupY, -0.1f));
    stand.SetLocalScale(glm::vec3(kCupScale));
    platform::Node& cup = Child(stand, "Smoothie Glass", {0, 0, -0.05f});
    auto& picture = Picture(cup, parts.Level("smoothieEmpty_", 0), kCupOrder);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    record.ID = -1;  // empty until the blender fills it
    Touchable(cup, {Px(50), Px(80)});
    auto& drop = Effect(stand, "Pour", {0, Px(40), -0.1f}, kCupOrder + 1);
    drop.rateOverTime = 14;
    drop.startLifetime = 0.3f;
    drop.startSpeed = 1.0f;
    drop.startSize = {0.08f, 0.12f};
    drop.startColor = {platform::Color::Hex(0xf05a78), platform::Color::Hex(0xff8aa0)};
    drop.direction = {0, -1};
    drop.spread = 0;
    auto& sparkle = Effect(stand, "Frost", {0, Px(30), -0.1f}, 20);
    sparkle.rateOverTime = 1.5f;
    sparkle.startLifetime = {0.6f, 1.0f};
    sparkle.startSize = {0.05f, 0.1f};
    machine.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    machine.productDetails.emplace_back(&record);
    machine.spriteRanderer.emplace_back(&picture);
    machine.colaDrop.emplace_back(&drop);
    machine.steamParticle.emplace_back(&sparkle);
    machine.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
}

void BuildChurros(TexMexSceneParts& parts, platform::Node& root) {
  platform::Node& stand = Child(root, "SpecialItem Parent", At(kChurrosX, kChurrosY, -1.0f));
  Picture(stand, parts.Sprite("churrosTray"), kBodyOrder);
  Touchable(stand, {Px(170), Px(70)});
  auto& churros = stand.AddComponent<SpecialItem2>();
  churros.rules = &TexMexChurros();
  for (int level = 0; level < 4; ++level) {
    auto sprite = parts.Level("churros_", std::min(level, 2));
    churros.specialItem2UpgradeSprites.push_back(
        {std::vector(static_cast<std::size_t>(Global::kFullDessertStand), sprite)});
  }
  for (int place = 0; place < Global::kFullDessertStand; ++place) {
    platform::Node& piece = Child(stand, "Churro" + std::to_string(place), {Px(kChurrosXs[place]), Px(4), -0.05f});
    churros.specialItem2SpriteRenderer.emplace_back(&Picture(piece, nullptr, kPieceOrder));
    piece.AddComponent<ProductDetails>();
    piece.SetActive(false);
  }
  parts.manager.dessertStand = platform::Ref(&stand);
  stand.SetActive(false);  // shown once churros are unlocked
}

platform::Node& Slot(TexMexSceneParts& parts, platform::Node& warmer, int index) {
  platform::Node& slot =
      Child(warmer, "Storage" + std::to_string(index), TexMexUnder(warmer, kSlotXs[index], kWarmerY - 6, -0.1f));
  Touchable(slot, {Px(30), Px(56)});
  auto& details = slot.AddComponent<StorageDetails>();
  details.ID = index;
  details.isUnlocked = true;
  platform::Node& kept = Child(slot, "Cooked Ingredients", {0, 0, -0.1f});
  kept.SetLocalScale(glm::vec3(0.42f));
  Picture(kept, nullptr, 8);
  kept.AddComponent<IngredientDetails>().ID = -1;
  Touchable(kept, {Px(120), Px(110)});
  kept.SetActive(false);
  auto& glow = Effect(slot, "Keep Warm", {0, Px(16), -0.2f}, 20);
  glow.sprite = parts.Sprite("steam");
  glow.rateOverTime = 1.5f;
  glow.startLifetime = {0.8f, 1.2f};
  glow.startSpeed = {0.3f, 0.5f};
  glow.startSize = {0.2f, 0.3f};
  glow.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.3f, platform::Color{1, 1, 1, 0.8f}}, {1, platform::Color{1, 1, 1, 0}}};
  glow.playOnAwake = true;
  slot.SetActive(false);  // shown up to the warmer's capacity
  return slot;
}

void BuildWarmer(TexMexSceneParts& parts, platform::Node& root) {
  platform::Node& warmer = Child(root, "Food Warmer", At(kWarmerX, kWarmerY, -1.0f));
  parts.manager.foodWarmerSpriteRendrer = platform::Ref(&Picture(warmer, nullptr, kBodyOrder));
  for (int i = 0; i < 4; ++i) parts.manager.storage.emplace_back(&Slot(parts, warmer, i));
}

void BuildBin(TexMexSceneParts& parts, platform::Node& root) {
  platform::Node& bin = Child(root, "DustBin", At(kBinX, kBinY, -1.0f));
  Picture(bin, parts.Sprite("dustbin"), kBodyOrder);
  Touchable(bin, {Px(96), Px(100)});
  Child(bin, "close");
  Child(bin, "open").SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

}  // namespace

void BuildTexMexStations(TexMexSceneParts& parts) {
  platform::Node& root = Child(parts.kitchen, "Stations");
  root.SetActive(false);  // every station wakes with its fields in place
  root.AddComponent<TexMexStationRules>();
  BuildBlender(parts, root);
  BuildChurros(parts, root);
  BuildWarmer(parts, root);
  BuildBin(parts, root);
  root.SetActive(true);
}

}  // namespace kalvette
