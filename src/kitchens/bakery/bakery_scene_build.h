#pragma once
// What the builders of the bakery kitchen's groups share: where things stand
// on the 1280 × 720 reference layout and how a picture or a touchable box is
// put on a node. Only the kitchen's scene files include it.

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "kitchen/kitchen_scene_kit.h"
#include "platform/collider.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class BakeryKitchenManager;

namespace bakery_scene {

// Depths, nearest the camera first: stations stand in front of the counter
// and the catch-all box lies behind everything.
inline constexpr float kStationZ = -1.0f;
inline constexpr float kCounterZ = -0.6f;
inline constexpr float kCatchAllZ = -0.1f;

// Drawing orders: furniture under trays, trays under food.
enum Order : int { kFurniture = 2, kTray = 5, kPlate = 6, kCake = 7, kLock = 14, kCoin = 6, kLight = 15 };

struct Parts {
  platform::Scene& scene;
  platform::Node& kitchen;
  BakeryKitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
};

inline glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }
using scene_kit::Child;
using scene_kit::Picture;
using scene_kit::Px;
// A box the player can touch, in reference pixels; its touches go to the kitchen.
inline platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 pixels) {
  return scene_kit::Touchable(node, {Px(pixels.x), Px(pixels.y)});
}

// A cake as plates, ovens and bubbles show it: a sponge of each shape and
// every layer above it, hidden until placed.
void CakeLayers(Parts& parts, platform::Node& cake, bool round);

void BuildPlates(Parts& parts);
void BuildTrays(Parts& parts);
void BuildOvens(Parts& parts);
void BuildStations(Parts& parts);
void BuildWaffleIron(Parts& parts);
void BuildCounter(Parts& parts);

}  // namespace bakery_scene
}  // namespace kalvette
