#pragma once
// Building the pasta street's kitchen into its scene: the counter places, every
// station at its four upgrade looks, the pans, trays, plates, drink machine,
// dessert stand, food warmer, garlic bread oven and automatic cooker. The
// pictures come from the street's art bundle; the kitchen controller keeps
// the references and picks among them by upgrade level and cooking state.

#include <memory>
#include <string_view>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kalvette {

class KitchenManager;

// What the builders of one station share.
struct PastaSceneParts {
  platform::Scene& scene;
  platform::Node& kitchen;  // the node that carries the KitchenManager
  KitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;  // the pasta bundle; null when it is missing

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
};

// The whole kitchen, under the node that carries the controller.
void BuildPastaKitchen(platform::Scene& scene, platform::Node& kitchen);

// The garlic bread oven with its slots, standing at `at` (kitchen space).
void BuildPastaGarlicOven(PastaSceneParts& parts, glm::vec3 at);

// The automatic cooker that replaces the pans when it is owned, standing at `at`.
void BuildPastaAutoCooker(PastaSceneParts& parts, glm::vec3 at);

class SauceCooker;
// The street's side of that cooker: its switch and its cooked sauces.
const SauceCooker& PastaSauceCooker();

}  // namespace kalvette
