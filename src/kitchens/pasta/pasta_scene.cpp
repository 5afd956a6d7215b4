// The pasta kitchen put together: each group of stations is built by its own
// file; here are the pieces they share, the box behind everything that catches a
// drop on nothing, and the two appliances whose builders live elsewhere.

#include "kitchens/pasta/pasta_scene.h"

#include "kitchen/product_mover.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene_build.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace pasta_scene {

glm::vec3 At(float x, float y, float z) {
  return {(x - 640) / platform::kReferencePixelsPerUnit, (360 - y) / platform::kReferencePixelsPerUnit, z};
}

float Px(float pixels) { return pixels / platform::kReferencePixelsPerUnit; }

platform::Node& Child(platform::Node& parent, const std::string& name, glm::vec3 local) {
  platform::Node& node = parent.GetScene()->CreateNode(name, &parent);
  node.SetLocalPosition(local);
  return node;
}

platform::SpriteRenderer& Picture(platform::Node& node, std::shared_ptr<platform::Sprite> sprite, int order) {
  auto& picture = node.AddComponent<platform::SpriteRenderer>();
  picture.sprite = std::move(sprite);
  picture.sortingOrder = order;
  return picture;
}

platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 size) {
  auto& box = node.AddComponent<platform::BoxCollider>();
  box.size = size;
  if (!node.GetComponent<ProductMover>()) node.AddComponent<ProductMover>();
  return box;
}

platform::ParticleSystem& Effect(platform::Node& parent, const std::string& name, glm::vec3 local, int order) {
  platform::Node& node = Child(parent, name, local);
  auto& fx = node.AddComponent<platform::ParticleSystem>();
  fx.sortingOrder = order;
  node.SetActive(false);
  return fx;
}

void Sparkle(platform::ParticleSystem& fx) {
  fx.rateOverTime = 8;
  fx.startLifetime = {0.5f, 0.9f};
  fx.startSpeed = {0.1f, 0.3f};
  fx.startSize = {0.08f, 0.16f};
  fx.startColor = {platform::Color{1, 0.95f, 0.6f, 0.9f}, platform::Color{1, 1, 1, 1}};
  fx.spread = 180;
  fx.radius = 0.7f;
  fx.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.3f, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
}

namespace {

// The street's backdrop and the interface draw from the same bundle: it is decoded once for all of them.
std::shared_ptr<platform::SpriteSheet> PastaArt() {
  auto sheet = kit::BundleSheet("pasta");
  if (!sheet) platform::LogError("The pasta kitchen's art could not be read");
  return sheet;
}

// A release over no station lands here, so the kitchen sends the item home
// rather than leaving it in the hand. It is wider than any screen.
void CatchAll(PastaSceneParts& parts) {
  platform::Node& box = Child(parts.kitchen, "Backdrop Catch", At(640, 360, kCatchAllZ));
  Touchable(box, {60, 14});
}

}  // namespace
}  // namespace pasta_scene

void BuildPastaKitchen(platform::Scene& scene, platform::Node& kitchen) {
  using namespace pasta_scene;
  auto* manager = kitchen.GetComponent<KitchenManager>();
  if (!manager) {
    platform::LogError("The pasta kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  PastaSceneParts parts{scene, kitchen, *manager, PastaArt()};
  BuildPastaStationsInPlace(parts);
  BuildPastaPlates(parts);
  BuildPastaTrays(parts);
  BuildPastaCounter(parts);
  FillPastaSpriteLists(parts);
  // The oven stands bottom left under the coffee machine; the cooker takes the hob's place.
  BuildPastaGarlicOven(parts, At(118, 628));
  BuildPastaAutoCooker(parts, At(1052, 490));
  CatchAll(parts);
}

}  // namespace kalvette
