#pragma once
// Small pieces every street's scene builder needs: points of the 1280 × 720
// reference layout in world units, a named child, a picture, a box whose
// touches go to the kitchen, a waiting effect, and the box behind everything
// that catches a drop on nothing.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/collider.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette::scene_kit {

// A point of the reference layout (pixels, y down) in world units at depth z.
glm::vec3 At(float x, float y, float z);
// A length in reference pixels in world units.
float Px(float pixels);

platform::Node& Child(platform::Node& parent, const std::string& name, glm::vec3 local = {0, 0, 0});
platform::SpriteRenderer& Picture(platform::Node& node, std::shared_ptr<platform::Sprite> sprite, int order);
// A box the player can touch, sized in world units; its touches go to the kitchen.
platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 size);
// A looping effect that waits, switched off, until a station starts it.
platform::ParticleSystem& Effect(platform::Node& parent, const std::string& name, glm::vec3 local, int order);
// A release over no station lands on this box, wider than any screen, so the
// kitchen sends the item home instead of leaving it in the hand.
void CatchAll(platform::Node& kitchen, float z);
// Loads a baked art bundle once; null, with the reason logged, when it cannot be read.
std::shared_ptr<platform::SpriteSheet> LoadArt(const std::string& bundle);

}  // namespace kalvette::scene_kit
