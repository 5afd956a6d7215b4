// The stations around a pan-and-plate worktop: the dispensers with their
// cups, the dessert stand, the food warmer's slots and the bin.

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_kitchen.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchen/product_details.h"
#include "state/stored_desserts.h"

namespace kalvette::pan_plate_scene {

using namespace scene_kit;

namespace {

// Builds one place of the warmer. The ID counts from 0 while the name counts from the layout's
// first number: with firstNumber 1, index 0 is "Storage1" with ID 0.
platform::Node& Slot(platform::Node& warmer, const Art& art, const Warmer& layout, int index) {
  platform::Node& slot = Child(warmer, "Storage" + std::to_string(layout.firstNumber + index),
                               Under(warmer, layout.slots[static_cast<std::size_t>(index)], -0.1f));
  Touchable(slot, layout.slotBox);
  auto& details = slot.AddComponent<StorageDetails>();
  details.ID = index;
  details.isUnlocked = true;
  platform::Node& kept = Child(slot, "Cooked Ingredients", {0, 0, -0.1f});
  kept.SetLocalScale(glm::vec3(layout.keptScale));
  Picture(kept, nullptr, layout.keptOrder);
  kept.AddComponent<IngredientDetails>().ID = -1;
  // The kept item is drawn small, so its box is divided by the same scale and ends up as large as
  // the slot's. A width of 0.4 at scale 0.34 becomes about 1.18 locally, and 0.4 again once
  // scaled. The scale must therefore not be zero.
  Touchable(kept, layout.slotBox / layout.keptScale);
  kept.SetActive(false);
  // A faint wisp that rises off the plate and fades under the pane's arch:
  // let out over the roof it read as a smudge on the case.
  auto& glow = Effect(slot, "Keep Warm", {0, Px(2), -0.2f}, 20);
  glow.sprite = art.Sprite(layout.steam);
  glow.rateOverTime = 1.5f;
  glow.startLifetime = {0.5f, 0.7f};
  glow.startSpeed = {0.2f, 0.35f};
  glow.startSize = {0.2f, 0.3f};
  glow.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.3f, platform::Color{1, 1, 1, 0.8f}}, {1, platform::Color{1, 1, 1, 0}}};
  glow.playOnAwake = true;
  slot.SetActive(false);  // shown up to the warmer's capacity
  return slot;
}

}  // namespace

void BuildWarmer(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Warmer& layout) {
  platform::Node& warmer = Child(parent, "Food Warmer", At(layout.at.x, layout.at.y, -1.0f));
  // The case starts without a picture. Its renderer goes to the kitchen, which holds the warmer's
  // pictures by level from FillPictures.
  kitchen.foodWarmerSpriteRendrer = platform::Ref(&Picture(warmer, nullptr, layout.order));
  for (int i = 0; i < 4; ++i) kitchen.storage.emplace_back(&Slot(warmer, art, layout, i));
}

// Nothing is registered with the kitchen here, so the returned body is the caller's handle for
// showing or hiding the machine.
platform::Node& BuildDispensers(PanPlateKitchen&, platform::Node& parent, const Art& art, const Dispensers& layout) {
  platform::Node& body = Child(parent, layout.name, At(layout.at.x, layout.at.y, -1.0f));
  Picture(body, art.Level(layout.bodyStem, 0), layout.order);
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = layout.filling;
  // One pair per level, the empty cup first and the full one second. The order inside the pair has
  // to stay.
  for (int level = 0; level < kLevels; ++level)
    machine.colaSprites.push_back({{art.Level(layout.emptyStem, level), art.Level(layout.fullStem, level)}});
  platform::Node& busy = Child(body, "Busy Light", Under(body, layout.lamp, -0.05f));
  Picture(busy, art.Sprite(layout.lampBusy), layout.order + 1);
  // Both lamps share one spot, the ready one taking the busy one's position. Neither is hidden
  // here.
  platform::Node& ready = Child(body, "Ready Light", busy.LocalPosition());
  Picture(ready, art.Sprite(layout.lampReady), layout.order + 1);
  machine.redLight = platform::Ref(&busy);
  machine.greenLight = platform::Ref(&ready);
  // Each pass adds one entry to every per-spout list of the machine, so index n means the same
  // spout in all of them and equals the dispenser's ID. An entry skipped in one list would shift
  // the later spouts against the others.
  for (int spout = 0; spout < 4; ++spout) {
    platform::Node& stand =
        Child(body, "Spout" + std::to_string(spout), Under(body, layout.cups[static_cast<std::size_t>(spout)], -0.1f));
    // The scale is on the stand, so it covers the cup, its touch box and the places of the effects
    // alike: a box 0.5 by 0.8 at scale 0.8 becomes 0.4 by 0.64.
    stand.SetLocalScale(glm::vec3(layout.cupScale));
    platform::Node& cup = Child(stand, layout.cupName, {0, 0, -0.05f});
    auto& picture = Picture(cup, art.Level(layout.emptyStem, 0), layout.cupOrder);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    record.ID = -1;  // empty until the dispenser fills it
    Touchable(cup, layout.cupBox);
    // Pour and frost hang on the stand beside the cup, not under it, so hiding or moving the cup
    // leaves them where they are.
    auto& drop = Effect(stand, "Pour", {0, Px(40), -0.1f}, layout.cupOrder + 1);
    drop.rateOverTime = 14;
    drop.startLifetime = 0.3f;
    drop.startSpeed = 1.0f;
    drop.startSize = {0.08f, 0.12f};
    drop.startColor = {layout.pour[0], layout.pour[1]};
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
    // Read after the body, stand and cup have been placed and scaled. Moving the body later would
    // not update this recorded spot.
    machine.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
  return body;
}

platform::Node& BuildDessertStand(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art,
                                  const DessertStand& layout) {
  platform::Node& stand = Child(parent, "SpecialItem Parent", At(layout.at.x, layout.at.y, -1.0f));
  // Depth keeps a scale of 1, so the small z steps that put pieces before their shadows and the
  // stand are not squeezed.
  if (layout.scale != 1) stand.SetLocalScale(glm::vec3(layout.scale, layout.scale, 1));
  Picture(stand, art.Sprite(layout.sprite), layout.order);
  Touchable(stand, layout.box);
  auto& dessert = stand.AddComponent<SpecialItem2>();
  dessert.rules = layout.rules;
  for (int level = 0; level < kLevels; ++level) {
    // Levels past the last picture repeat it: with three pictures, levels 0 to 3 use 0, 1, 2 and
    // 2. The layout needs at least one piece level, or the index would drop to -1.
    auto sprite = art.Level(layout.pieceStem, std::min(level, layout.pieceLevels - 1));
    // A level's list holds the same picture once per place, as many as a full stand has.
    dessert.specialItem2UpgradeSprites.push_back(
        {std::vector(static_cast<std::size_t>(Global::kFullDessertStand), sprite)});
  }
  // The loop runs to the size of a full stand, not of the layout, so the renderer list has an
  // entry for each place. A place without an offset lands on the stand's middle, one without a
  // tilt stays upright, and surplus layout entries are ignored.
  for (int place = 0; place < Global::kFullDessertStand; ++place) {
    const RefPoint at =
        place < static_cast<int>(layout.pieces.size()) ? layout.pieces[static_cast<std::size_t>(place)] : RefPoint{};
    platform::Node& piece = Child(stand, layout.pieceName + std::to_string(place), {Px(at.x), Px(at.y), -0.05f});
    if (place < static_cast<int>(layout.tilts.size()))
      piece.SetLocalEulerZ(layout.tilts[static_cast<std::size_t>(place)]);
    dessert.specialItem2SpriteRenderer.emplace_back(&Picture(piece, nullptr, layout.pieceOrder));
    piece.AddComponent<ProductDetails>();
    piece.SetActive(false);
    // Without a shadow picture shadowObj stays empty, otherwise it has one entry per place in the
    // same order as the pieces. Code that reads it has to allow for both.
    if (layout.shadow.empty()) continue;
    // These offsets have y up, so subtracting the drop moves the shadow down. The shallower depth
    // and the lower order both keep it behind its piece.
    platform::Node& shadow = Child(stand, layout.pieceName + "Shadow" + std::to_string(place),
                                   {Px(at.x), Px(at.y - layout.shadowDrop), -0.04f});
    Picture(shadow, art.Sprite(layout.shadow), layout.pieceOrder - 1);
    shadow.SetActive(false);
    dessert.shadowObj.emplace_back(&shadow);
  }
  kitchen.dessertStand = platform::Ref(&stand);
  stand.SetActive(false);  // shown once the dessert is unlocked
  return stand;
}

void BuildBin(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Bin& layout) {
  platform::Node& bin = Child(parent, "DustBin", At(layout.at.x, layout.at.y, -1.0f));
  Picture(bin, art.Sprite(layout.sprite), layout.order);
  Touchable(bin, layout.box);
  // Two bare nodes for the bin's states, closed first and open second. It starts closed, with the
  // open one hidden.
  Child(bin, "close");
  Child(bin, "open").SetActive(false);
  kitchen.dustbin = platform::Ref(&bin);
}

}  // namespace kalvette::pan_plate_scene
