// The pasta kitchen put together: each group of stations is built by its own
// file; here are the effects they share and the two appliances whose builders
// live elsewhere.

#include "kitchens/pasta/pasta_scene.h"

#include "kitchen/product_mover.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene_build.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace pasta_scene {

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

}  // namespace pasta_scene

void BuildPastaKitchen(platform::Scene& scene, platform::Node& kitchen) {
  using namespace pasta_scene;
  auto* manager = kitchen.GetComponent<KitchenManager>();
  if (!manager) {
    platform::LogError("The pasta kitchen was built on {} without its controller", kitchen.name);
    return;
  }
  PastaSceneParts parts{scene, kitchen, *manager, scene_kit::LoadArt("bundles/pasta.kvb")};
  BuildPastaStationsInPlace(parts);
  BuildPastaPlates(parts);
  BuildPastaTrays(parts);
  BuildPastaCounter(parts);
  FillPastaSpriteLists(parts);
  // The oven stands bottom left under the coffee machine; the cooker takes the hob's place.
  BuildPastaGarlicOven(parts, At(118, 628));
  BuildPastaAutoCooker(parts, At(459, 497));
  // A release over no station sends the item home.
  scene_kit::CatchAll(kitchen, kCatchAllZ);
}

}  // namespace kalvette
