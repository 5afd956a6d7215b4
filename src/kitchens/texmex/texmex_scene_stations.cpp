// The stations around the worktop: the aguas frescas stand right of the
// serving bar (two glass jars, two taps each, a glass under every tap), the
// churros crate at the front left, the food warmer beside the bin.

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

constexpr float kBlenderX = 1000, kBlenderY = 482;
constexpr float kCupXs[4] = {933, 977, 1023, 1067};  // under the jars' taps
constexpr float kCupY = 540, kCupScale = 0.8f;
constexpr float kLampX = 1000, kLampY = 400;  // the little lantern between the jars
// The churro basket and its dip stand at the left end of the front row, a
// little smaller than drawn, so the plate stack beside it stands apart.
constexpr float kChurrosX = 74, kChurrosY = 656, kChurrosScale = 0.92f;
constexpr float kChurrosXs[8] = {-56, -40, -24, -8, 8, 24, 40, 56};
// The churros fan out in their dish, each at its own lean, so the row reads
// as a heap of sweets and not as a fence of sticks.
constexpr float kChurroTilts[8] = {30, 20, 8, 24, 2, 14, -4, 10};
constexpr float kWarmerX = 980, kWarmerY = 652;
// A kept main is drawn no wider than its pane, so it stays behind its glass.
constexpr float kSlotXs[4] = {914, 958, 1002, 1046};
constexpr float kKeptScale = 0.34f;
constexpr float kBinX = 1222, kBinY = 664;
constexpr int kBodyOrder = 3, kCupOrder = 6, kPieceOrder = 6;

void BuildBlender(TexMexSceneParts& parts, platform::Node& root) {
  platform::Node& body = Child(root, "Blender", At(kBlenderX, kBlenderY, -1.0f));
  Picture(body, parts.Level("blender_", 0), kBodyOrder);
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &root.GetComponent<TexMexStationRules>()->smoothie;
  for (int level = 0; level < 4; ++level) {
    machine.colaSprites.push_back({{parts.Level("smoothieEmpty_", level), parts.Level("smoothieFull_", level)}});
  }
  platform::Node& busy = Child(body, "Busy Light", TexMexUnder(body, kLampX, kLampY, -0.05f));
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
  stand.SetLocalScale(glm::vec3(kChurrosScale, kChurrosScale, 1));
  Picture(stand, parts.Sprite("churrosTray"), kBodyOrder);
  Touchable(stand, {Px(150), Px(70)});
  auto& churros = stand.AddComponent<SpecialItem2>();
  churros.rules = &TexMexChurros();
  for (int level = 0; level < 4; ++level) {
    auto sprite = parts.Level("churros_", std::min(level, 2));
    churros.specialItem2UpgradeSprites.push_back(
        {std::vector(static_cast<std::size_t>(Global::kFullDessertStand), sprite)});
  }
  for (int place = 0; place < Global::kFullDessertStand; ++place) {
    platform::Node& piece = Child(stand, "Churro" + std::to_string(place), {Px(kChurrosXs[place]), Px(4), -0.05f});
    piece.SetLocalEulerZ(kChurroTilts[place]);
    churros.specialItem2SpriteRenderer.emplace_back(&Picture(piece, nullptr, kPieceOrder));
    piece.AddComponent<ProductDetails>();
    piece.SetActive(false);
  }
  // The chocolate cup in front of the dish says what the sticks are.
  Picture(Child(stand, "Dip", {Px(60), -Px(18), -0.08f}), parts.Sprite("churrosDip"), kPieceOrder + 1);
  parts.manager.dessertStand = platform::Ref(&stand);
  stand.SetActive(false);  // shown once churros are unlocked
}

platform::Node& Slot(TexMexSceneParts& parts, platform::Node& warmer, int index) {
  platform::Node& slot =
      Child(warmer, "Storage" + std::to_string(index), TexMexUnder(warmer, kSlotXs[index], kWarmerY, -0.1f));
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
