#include "platform/sprite_bands.h"

#include <algorithm>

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
  // A picture already kept to a rectangle stays inside it.
  const glm::vec4& own = picture.clipWorld;
  copy.clipWorld = own == glm::vec4(0) ? clip
                                       : glm::vec4(glm::max(glm::vec2(own.x, own.y), glm::vec2(clip.x, clip.y)),
                                                   glm::min(glm::vec2(own.z, own.w), glm::vec2(clip.z, clip.w)));
  return copy;
}

void DrawAround(SpriteRenderer& picture, const glm::vec4& covered) {
  for (const glm::vec4& band : BandsAround(covered)) {
    // A band outside the picture's own clip has no copy: an empty clip, its corners crossed,
    // would be read the other way round.
    const glm::vec4& own = picture.clipWorld;
    const bool apart = own != glm::vec4(0) && (std::max(own.x, band.x) >= std::min(own.z, band.z) ||
                                               std::max(own.y, band.y) >= std::min(own.w, band.w));
    if (!apart) ClippedCopy(picture, band);
  }
  picture.SetEnabled(false);
}

}  // namespace platform
