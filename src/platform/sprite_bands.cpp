#include "platform/sprite_bands.h"

#include "platform/node.h"
#include "platform/scene.h"

namespace platform {

std::array<glm::vec4, 4> BandsAround(const glm::vec4& inner) {
  constexpr float kFar = 1e4f;  // world units: past any screen's edge
  return {glm::vec4{-kFar, -kFar, inner.x, kFar}, glm::vec4{inner.z, -kFar, kFar, kFar},
          glm::vec4{inner.x, -kFar, inner.z, inner.y}, glm::vec4{inner.x, inner.w, inner.z, kFar}};
}

SpriteRenderer& ClippedCopy(const SpriteRenderer& picture, const glm::vec4& clip) {
  Node& owner = picture.node();
  Node& node = owner.GetScene()->CreateNode(owner.name + " part", &owner);
  auto& copy = node.AddComponent<SpriteRenderer>();
  copy.sprite = picture.sprite;
  copy.color = picture.color;
  copy.sortingLayer = picture.sortingLayer;
  copy.sortingOrder = picture.sortingOrder;
  copy.flipX = picture.flipX;
  copy.flipY = picture.flipY;
  copy.opaque = picture.opaque;
  copy.drawSize = picture.drawSize;
  copy.clipWorld = clip;
  return copy;
}

}  // namespace platform
