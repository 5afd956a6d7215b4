// The automatic cooker of the pasta kitchen: a cabinet with two belts and a
// hood. The skillet rides the back belt and the pot the front one, each from
// its entry place on the left, into the hood, and out to its pick-up place on
// the right. It stands about 385 × 240 reference pixels around `at`, shown
// only when the player owns it (the kitchen shows it in place of the pans).

#include <string>

#include "appliances/auto_cooker_manager.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_mover.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene.h"
#include "kitchens/pasta/pasta_scene_build.h"
#include "platform/collider.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

namespace {

using pasta_scene::Child;
using pasta_scene::Picture;
using platform::Color;
using platform::Node;

// The lanes and the three places of each, in reference pixels from the
// cooker's middle (y down).
constexpr float kRedLaneY = -46, kWhiteLaneY = 46;
constexpr float kEntryX = -170, kCookX = 0, kPickUpX = 170;
constexpr float kPanScale = 0.62f;
constexpr float kCookerScale = 0.8f;

// Drawing orders: the cabinet, the pans, the sauce, the hood's glass, the steam.
constexpr int kBodyOrder = 2, kPanOrder = 3, kItemOrder = 4, kSauceOrder = 5, kHoodOrder = 7, kSteamOrder = 8;

// A point in reference pixels (y down) from the station's middle.
glm::vec3 Px(float x, float y, float z = 0) {
  return {x / platform::kReferencePixelsPerUnit, -y / platform::kReferencePixelsPerUnit, z};
}

platform::ParticleSystem& Effect(Node& parent, const std::string& name, glm::vec3 local) {
  Node& node = Child(parent, name, local);
  auto& fx = node.AddComponent<platform::ParticleSystem>();
  fx.playOnAwake = false;
  fx.sortingOrder = kSteamOrder;
  node.SetActive(false);
  return fx;
}

// Bubbles popping on the sauce while it cooks under the hood.
void Bubbles(platform::ParticleSystem& fx) {
  fx.rateOverTime = 8;
  fx.startLifetime = {0.35f, 0.6f};
  fx.startSpeed = {0.05f, 0.15f};
  fx.startSize = {0.08f, 0.16f};
  fx.startColor = {Color{1, 0.95f, 0.85f, 0.8f}, Color{1, 1, 1, 0.9f}};
  fx.spread = 180;
  fx.radius = 0.35f;
  fx.colorOverLifetime = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
}

// Steam rising off a cooked sauce that waits at the pick-up place.
void Steam(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp) {
  fx.sprite = std::move(wisp);
  fx.rateOverTime = 2.5f;
  fx.startLifetime = {1.1f, 1.5f};
  fx.startSpeed = {0.35f, 0.55f};
  fx.startSize = {0.35f, 0.5f};
  fx.spread = 12;
  fx.radius = 0.18f;
  fx.colorOverLifetime = {{0, Color{1, 1, 1, 0}}, {0.25f, Color{1, 1, 1, 0.85f}}, {1, Color{1, 1, 1, 0}}};
  fx.sizeOverLifetime = {{0, 0.7f}, {1, 1.4f}};
}

struct Lane {
  const char* name;
  const char* layer;   // the item's part that shows the sauce
  const char* sprite;  // the pan's picture
  int panRow;
  float y;
};

// One pan with its item and effects, and its three places.
void BuildLane(PastaSceneParts& parts, Node& cooker, const Lane& lane, platform::Ref<Node>& pan,
               platform::Ref<platform::ParticleSystem>& frying, platform::Ref<platform::ParticleSystem>& fried,
               std::array<platform::Ref<Node>, 3>& places) {
  const float xs[3] = {kEntryX, kCookX, kPickUpX};
  const char* placeNames[3] = {" Entry", " Inside", " Pick-up"};
  for (int i = 0; i < 3; ++i) {
    places[static_cast<size_t>(i)] = Child(cooker, std::string(lane.name) + placeNames[i], Px(xs[i], lane.y, -0.1f));
  }
  const int level = rows::Stored(rows::Appliance(lane.panRow));
  Node& body = Child(cooker, lane.name, Px(kEntryX, lane.y, -0.1f));
  body.SetLocalScale(glm::vec3(kPanScale, kPanScale, 1));
  Picture(body, parts.Sprite(std::string(lane.sprite) + std::to_string(level)), kPanOrder);
  auto& box = body.AddComponent<platform::BoxCollider>();
  box.size = {2.6f, 2.3f};
  box.SetEnabled(false);
  body.AddComponent<AutoCookerPanHome>();

  // The item comes first: the kitchen and the cooker find it at index 0.
  Node& item = Child(body, "Cooking Ingredient", {0, 0, -0.05f});
  Picture(item, nullptr, kItemOrder);
  item.AddComponent<IngredientDetails>().ID = -1;
  Picture(Child(item, lane.layer, {0, 0, -0.01f}), nullptr, kSauceOrder);
  auto& grip = item.AddComponent<platform::BoxCollider>();
  grip.size = {2.4f, 2.2f};
  grip.SetEnabled(false);
  item.AddComponent<ProductMover>();
  item.SetActive(false);

  auto& bubbles = Effect(body, "Bubbles", {0, 0, -0.1f});
  Bubbles(bubbles);
  auto& steam = Effect(body, "Steam", {0, 0.5f, -0.1f});
  Steam(steam, parts.Sprite("steam"));
  pan = platform::Ref<Node>(&body);
  frying = platform::Ref<platform::ParticleSystem>(&bubbles);
  fried = platform::Ref<platform::ParticleSystem>(&steam);
}

}  // namespace

void BuildPastaAutoCooker(PastaSceneParts& parts, glm::vec3 at) {
  // The kitchen and the touch rules know the cooker's pans by this name.
  Node& cooker = parts.scene.CreateNode("AutoCooker", &parts.kitchen);
  cooker.SetLocalPosition(at);
  cooker.SetLocalScale(glm::vec3(kCookerScale, kCookerScale, 1));
  // Built switched off, so the cooker wakes with its record in place; the
  // kitchen shows it when the player owns it.
  cooker.SetActive(false);
  Picture(cooker, parts.Sprite("autoCooker"), kBodyOrder);
  Picture(Child(cooker, "AutoCooker Hood", {0, 0, -0.3f}), parts.Sprite("autoCookerHood"), kHoodOrder);

  auto& manager = cooker.AddComponent<AutoCookerManager>();
  manager.sauces = &PastaSauceCooker();
  AutoCookerPan& pans = manager.autoCookerPan;
  BuildLane(parts, cooker, {"AutoCooker Red Pan", "RedSauce", "redSaucePan_", KitchenManager::redPans, kRedLaneY},
            pans.redSaucePan, pans.fryingParticleRedSauce, pans.friedParticleRedSauce, pans.redSaucePanTarget);
  BuildLane(parts, cooker,
            {"AutoCooker White Pan", "WhiteSauce", "whiteSaucePan_", KitchenManager::whitePans, kWhiteLaneY},
            pans.whiteSaucePan, pans.fryingParticleWhiteSauce, pans.friedParticleWhiteSauce, pans.whiteSaucePanTarget);
  parts.manager.autoCooker = platform::Ref<Node>(&cooker);
  // It stands on the hob, which goes while the cooker is out.
  if (Node* pans = parts.manager.fryingPanParentObj.Get(); pans && pans->Parent()) {
    manager.standsOn = platform::Ref<Node>(pans->Parent()->Find("Hob"));
  }
}

}  // namespace kalvette
