#pragma once
// Building the pizza street's kitchen into its scene: the slabs, the base and
// topping trays at their four upgrade looks, the ovens, the dust bin and the
// counter with its customers. The pictures come from the street's art
// bundle; the controller keeps the references and picks among them.

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "kitchen/kitchen_scene_kit.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kalvette {

class PizzaKitchenManager;

struct PizzaSceneParts {
  platform::Scene& scene;
  platform::Node& kitchen;
  PizzaKitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
};

void BuildPizzaKitchen(platform::Scene& scene, platform::Node& kitchen);

// The street's art bundle, read once.
std::shared_ptr<platform::SpriteSheet> PizzaArt();

namespace pizza_scene {
// A point of the 1280 x 720 reference layout (pixels, y down), at the stations' depth unless told.
inline glm::vec3 At(float x, float y, float z = -1.0f) { return scene_kit::At(x, y, z); }
using scene_kit::Child;
using scene_kit::Picture;
using scene_kit::Px;
using scene_kit::Touchable;
// A pizza holder: three shape groups, each with its four topping layers, all hidden.
platform::Node& PizzaHolder(PizzaSceneParts& parts, platform::Node& parent, int order);
// The peach iced tea urn with its four taps.
void BuildTeaUrn(PizzaSceneParts& parts);
// The wing fryer with its basket and dishes, and the truffle case with its refill badge.
void BuildWingFryer(PizzaSceneParts& parts);
void BuildTruffleStand(PizzaSceneParts& parts);
// The counter places, customers and the dishes their bubbles copy.
void BuildPizzaCounter(PizzaSceneParts& parts);
}  // namespace pizza_scene

}  // namespace kalvette
