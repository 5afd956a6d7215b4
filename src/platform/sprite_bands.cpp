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

namespace {

// Whether two world rectangles (min x, min y, max x, max y) share any area.
bool Meet(const glm::vec4& a, const glm::vec4& b) {
  return std::max(a.x, b.x) < std::min(a.z, b.z) && std::max(a.y, b.y) < std::min(a.w, b.w);
}

}  // namespace

void DrawAround(SpriteRenderer& picture, const glm::vec4& covered) {
  // A picture nothing of which lies under covered is left whole: a clip cut anew can move a
  // stretched picture's pixels by a texel in a software renderer.
  glm::vec3 corners[4];
  if (!picture.WorldCorners(corners)) return;
  glm::vec2 lo{corners[0]}, hi{corners[0]};
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  const glm::vec4& own = picture.clipWorld;
  const glm::vec4 box{lo.x, lo.y, hi.x, hi.y};
  if (!Meet(box, covered) || (own != glm::vec4(0) && !Meet(own, covered))) return;
  for (const glm::vec4& band : BandsAround(covered)) {
    if (own == glm::vec4(0) || Meet(own, band)) ClippedCopy(picture, band);
  }
  picture.SetEnabled(false);
}

}  // namespace platform
