// The appetizer of a pan-and-plate kitchen: a tap on the raw tray starts a
// batch, and the pieces wait on their places beside the appliance until they
// are served.

#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_kitchen.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchen/product_details.h"

namespace kalvette::pan_plate_scene {

using namespace scene_kit;

namespace {

// A tap target of the finger's size on a node drawn at `scale`.
void FingerTarget(platform::Node& node, glm::vec2 finger, float scale) {
  Touchable(node, {Px(finger.x) / scale, Px(finger.y) / scale});
}

// A point of the layout as a local position under the scaled body.
glm::vec3 UnderScaled(const platform::Node& body, RefPoint at, float scale, float z) {
  const glm::vec3 local = Under(body, at, 0) / scale;
  return {local.x, local.y, z};
}

void Boil(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp) {
  fx.sprite = std::move(wisp);
  fx.rateOverTime = 4;
  fx.startLifetime = {1.0f, 1.4f};
  fx.startSpeed = {0.35f, 0.55f};
  fx.startSize = {0.3f, 0.45f};
  fx.spread = 12;
  fx.radius = 0.3f;
  fx.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.25f, platform::Color{1, 1, 1, 0.85f}}, {1, platform::Color{1, 1, 1, 0}}};
}

void BuildPlaces(PanPlateKitchen& kitchen, platform::Node& body, const Art& art, const Appetizer& layout,
                 PotatoWedgesManager& batch) {
  for (int i = 0; i < static_cast<int>(layout.places.size()); ++i) {
    // A place's first child covers it while the appliance's level leaves it unused.
    platform::Node& place = Child(body, layout.placeName + std::to_string(i),
                                  UnderScaled(body, layout.places[static_cast<std::size_t>(i)], layout.scale, -0.05f));
    place.SetLocalScale(glm::vec3(layout.placeScale / layout.scale));
    Picture(place, art.Sprite(layout.placeSprite), layout.placeOrder);
    platform::Node& cover = Child(place, "Cover", {0, 0, -0.05f});
    if (layout.drawLock) {
      layout.drawLock(cover);
    } else {
      Picture(cover, art.Sprite(layout.lock), layout.lockOrder);
    }
    platform::Node& piece = Child(place, "Appetizer" + std::to_string(i), {0, Px(layout.pieceRise), -0.02f});
    Picture(piece, art.Level(layout.pieceStem, 0), layout.pieceOrder);
    piece.SetLocalScale(glm::vec3(layout.pieceScale));
    FingerTarget(piece, layout.finger, layout.placeScale * layout.pieceScale);
    piece.AddComponent<ProductDetails>().ID = -1;
    piece.SetActive(false);
    batch.potatoWedges.emplace_back(&piece);
    kitchen.appetizerPlates.emplace_back(&place);
    place.SetActive(false);
  }
}

}  // namespace

platform::Node& BuildAppetizer(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art,
                               const Appetizer& layout) {
  platform::Node& body = Child(parent, layout.name, At(layout.at.x, layout.at.y, -1.0f));
  body.SetLocalScale(glm::vec3(layout.scale));
  body.SetActive(false);  // the appliance wakes with its fields in place
  auto& look = Picture(body, art.Level(layout.bodyStem, 0), layout.order);
  auto& batch = body.AddComponent<PotatoWedgesManager>();
  batch.product = layout.product;
  batch.fryer = platform::Ref(&look);
  auto& boil = Effect(body, "Boil", {0, Px(70), -0.1f}, 20);
  Boil(boil, art.Sprite(layout.steam));
  boil.node().SetActive(false);
  batch.fryerParticle = platform::Ref(&boil);
  const int places = static_cast<int>(layout.places.size());
  for (int level = 0; level < kLevels; ++level) {
    const std::string idle = layout.bodyStem + std::to_string(level);
    const std::string busy = layout.busyStem + std::to_string(level);
    batch.fryerSprite.push_back({art.Sprite(idle), idle, art.Sprite(busy), busy});
    const std::string piece = layout.pieceStem + std::to_string(level);
    batch.appetizerUpgrade.push_back({std::vector(static_cast<std::size_t>(places), art.Sprite(piece)), piece, {}});
    platform::Node& raw = Child(body, "Appetizer_Raw", UnderScaled(body, layout.rawAt, layout.scale, -0.1f));
    raw.SetLocalScale(glm::vec3(layout.rawScale / layout.scale));
    batch.raw.emplace_back(&Picture(raw, art.Level(layout.rawStem, level), layout.order + 1));
    FingerTarget(raw, layout.finger, layout.rawScale);
    raw.SetActive(false);
    kitchen.appetizerRaw.emplace_back(&raw);
  }
  BuildPlaces(kitchen, body, art, layout, batch);
  kitchen.appetizerStand = platform::Ref(&body);
  body.SetActive(true);  // the kitchen hides it again until the appetizer is unlocked
  return body;
}

}  // namespace kalvette::pan_plate_scene
