#pragma once
// What the builders of the pasta kitchen's station groups share: where things
// stand on the 1280 × 720 reference layout, how a picture, a touchable box or
// an effect is put on a node, and one builder per group of stations. Only the
// kitchen's scene files include it.

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/pasta/pasta_scene.h"
#include "kitchens/pasta/pasta_stations.h"
#include "platform/collider.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"

namespace kalvette::pasta_scene {

// Depths, nearest the camera first: a drop ray runs from z = -5 to 0 and takes
// the nearest box, so stations stand in front of the counter and the backdrop
// box lies behind everything.
inline constexpr float kStationZ = -1.0f;
inline constexpr float kCounterZ = -0.6f;
inline constexpr float kCatchAllZ = -0.1f;

// Drawing orders: the kitchen's furniture under its food, food under steam.
// Everything draws on the "Default" layer from the pasta bundle's pages.
enum Order : int {
  kFurniture = 2,
  kHiddenPiece = 3,  // a topping's pinch lies under its tray until it is copied
  kTray = 5,
  kHeap = 6,
  kPlate = 6,
  kLock = 9,
  kDishLayer = 7,
  kCoin = 6,
  kEffect = 20,
};

// The scene pieces every street shares; a point of the layout stands at a station's depth unless told.
using scene_kit::Child;
using scene_kit::Picture;
using scene_kit::Px;
using scene_kit::Touchable;
inline glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }

// A looping effect that waits, switched off, until a station starts it.
platform::ParticleSystem& Effect(platform::Node& parent, const std::string& name, glm::vec3 local, int order);
// A glint over a plate or slot that is ready to take something.
void Sparkle(platform::ParticleSystem& fx);

// --- the groups, each in its own file ---
// Six plates on their board: red pasta on 0 to 2, white on 3 to 5.
void BuildPastaPlates(PastaSceneParts& parts);
// The pasta, sauce and topping trays along the front of the kitchen.
void BuildPastaTrays(PastaSceneParts& parts);
// Pans, coffee machine and cheesecake stand put in place, the food warmer and the dust bin.
void BuildPastaStationsInPlace(PastaSceneParts& parts);
// The counter's four places with their coin piles, the customers and the dishes they order.
void BuildPastaCounter(PastaSceneParts& parts);
// The sprite lists the controller picks from by level and state.
void FillPastaSpriteLists(PastaSceneParts& parts);

}  // namespace kalvette::pasta_scene
