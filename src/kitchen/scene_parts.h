#pragma once
// What every street's scene builder needs to put its kitchen together: where
// a point of the 1280 × 720 reference layout lies in the world, and how a
// child, a picture or a box the player can touch is put on a node.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/collider.h"
#include "platform/node.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette::scene_parts {

// A point of the reference layout (pixels, y down) in world units at depth z.
glm::vec3 At(float x, float y, float z);
// A length in reference pixels in world units.
float Px(float pixels);
platform::Node& Child(platform::Node& parent, const std::string& name, glm::vec3 local = {0, 0, 0});
platform::SpriteRenderer& Picture(platform::Node& node, std::shared_ptr<platform::Sprite> sprite, int order);
// A box the player can touch, in world units; its touches go to the kitchen.
platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 size);

}  // namespace kalvette::scene_parts
