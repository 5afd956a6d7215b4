/*
 * Turns a sprite and its node's transform into one textured screen quad and adds it to the draw
 * list. Draw tries a frame turned ahead first, falls back to the exact quad, and narrows the
 * list's clip around that one quad when a world clip is set. The exact quad and the screen
 * rectangle both start from WorldCorners, so they agree on where the trimmed picture lies.
 */
#include "platform/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/node.h"

namespace platform {
namespace {

// The trimmed picture's rectangle in the node's local space (world units).
struct LocalQuad {
  glm::vec2 min, max;
};

// The pivot is the local origin, and the y-down trim offset is measured from the sprite's top edge
// to give y-up values. A 100x100 sprite with a centred pivot, offset (10, 20) and trimmed size
// 60x50 spans x -40 to 20 and y -20 to 30, before division and scaling.
LocalQuad TrimmedQuad(const Sprite& s, glm::vec2 scale) {
  float ppu = kReferencePixelsPerUnit;
  float left = (-s.pivot.x * s.size.x + s.trimOffset.x) / ppu;
  float top = ((1 - s.pivot.y) * s.size.y - s.trimOffset.y) / ppu;
  glm::vec2 min{left, top - s.trimSize.y / ppu};
  glm::vec2 max{left + s.trimSize.x / ppu, top};
  return {min * scale, max * scale};
}

// The screen rectangle (x, y, w, h, whole pixels) where the quad and the clip
// overlap, also inside the list's own clip if it has one; false if nothing is left.
bool ScreenClip(const DrawContext& ctx, const glm::vec2 corners[4], const glm::vec4& world, float z, glm::vec4& out) {
  if (world.z <= world.x || world.w <= world.y) return false;  // two clips that do not meet: nothing
  glm::vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
  glm::vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
  const glm::vec2 a = ctx.camera.WorldToScreenPoint({world.x, world.w, z});
  const glm::vec2 b = ctx.camera.WorldToScreenPoint({world.z, world.y, z});
  // Rounded clip edges let two clips sharing a world edge meet at the same pixel, so neighbouring
  // bands of one picture neither overlap nor leave a gap.
  lo = glm::max(lo, glm::round(glm::min(a, b)));
  hi = glm::min(hi, glm::round(glm::max(a, b)));
  const glm::vec4& outer = ctx.list.Clip();
  if (outer.z > 0) {
    lo = glm::max(lo, glm::vec2(outer.x, outer.y));
    hi = glm::min(hi, glm::vec2(outer.x + outer.z, outer.y + outer.w));
  }
  // Grows outward to keep partly covered edge pixels of the quad: 10.4 to 20.2 becomes 10 to 21.
  // Clip edges rounded above do not move.
  lo = glm::floor(lo);
  hi = glm::ceil(hi);
  if (hi.x <= lo.x || hi.y <= lo.y) return false;
  out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

}  // namespace

glm::vec2 SpriteRenderer::LocalSize() const {
  if (drawSize != glm::vec2(0)) return drawSize;
  return sprite ? sprite->WorldSize() : glm::vec2(0);
}

bool SpriteRenderer::WorldCorners(glm::vec3 out[4]) const {
  if (!sprite || !sprite->texture) return false;
  glm::vec2 scale{1};
  // The size test keeps a sprite of zero width or height from causing a division by zero.
  if (drawSize != glm::vec2(0) && sprite->size.x > 0 && sprite->size.y > 0) scale = drawSize / sprite->WorldSize();
  LocalQuad q = TrimmedQuad(*sprite, scale);
  // Mirrors about the pivot and swaps min with max to keep them ordered: -40 to 20 becomes -20 to
  // 40. This moves only the rectangle; ExactQuad swaps the texture coordinates to mirror the
  // picture in it.
  if (flipX) q = {{-q.max.x, q.min.y}, {-q.min.x, q.max.y}};
  if (flipY) q = {{q.min.x, -q.max.y}, {q.max.x, -q.min.y}};
  const glm::mat4& m = node().LocalToWorld();
  glm::vec2 local[4] = {{q.min.x, q.min.y}, {q.max.x, q.min.y}, {q.max.x, q.max.y}, {q.min.x, q.max.y}};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(local[i], 0, 1));
  return true;
}

// The quad a sprite is drawn with: its texture, screen corners (top-left,
// top-right, bottom-right, bottom-left) and their texture coordinates.
struct SpriteRenderer::Quad {
  Texture* texture = nullptr;
  glm::vec2 corners[4];
  glm::vec2 uv[4];
  float depth = 0;
  bool mayBeOpaque = true;  // a frame's corners lie outside the picture: always blended
};

bool SpriteRenderer::ExactQuad(const Camera& camera, Quad& q) const {
  glm::vec3 world[4];
  if (!WorldCorners(world)) return false;
  const Sprite& s = *sprite;
  float tw = static_cast<float>(s.texture->Width());
  float th = static_cast<float>(s.texture->Height());
  glm::vec2 uv0 = s.texturePosition / glm::vec2(tw, th);
  glm::vec2 uv1 = (s.texturePosition + s.textureSize) / glm::vec2(tw, th);
  if (flipX) std::swap(uv0.x, uv1.x);
  if (flipY) std::swap(uv0.y, uv1.y);
  q.texture = s.texture.get();
  q.corners[0] = camera.WorldToScreenPoint(world[3]);
  q.corners[1] = camera.WorldToScreenPoint(world[2]);
  q.corners[2] = camera.WorldToScreenPoint(world[1]);
  q.corners[3] = camera.WorldToScreenPoint(world[0]);
  q.uv[0] = {uv0.x, uv0.y};
  q.uv[1] = {uv1.x, uv0.y};
  q.uv[2] = {uv1.x, uv1.y};
  q.uv[3] = {uv0.x, uv1.y};
  q.depth = world[0].z;
  return true;
}

bool SpriteRenderer::TurnedAheadQuad(const Camera& camera, Quad& q) const {
  if (!turnedAhead || !sprite || flipX || flipY) return false;
  glm::vec2 scale{1};
  if (drawSize != glm::vec2(0) && sprite->size.x > 0 && sprite->size.y > 0) scale = drawSize / sprite->WorldSize();
  const glm::mat4& m = node().LocalToWorld();
  const glm::vec3 x = scale.x * glm::vec3(m[0]), y = scale.y * glm::vec3(m[1]);
  // A frame shows the picture turned and evenly scaled; anything else (a
  // stretch, a mirror, a tilt out of the screen) is drawn exactly.
  const float length = glm::length(x);
  constexpr float kSame = 1e-4f;
  // The last test, a cross product, rules out mirroring by a negative scale. The tolerances grow
  // with the length, so they are equally strict at any size.
  if (length <= 0 || x.z != 0 || y.z != 0 || std::abs(glm::length(y) - length) > kSame * length ||
      std::abs(glm::dot(x, y)) > kSame * length * length || x.x * y.y - x.y * y.x <= 0) {
    return false;
  }
  if (x.x == 0 || x.y == 0) return false;  // not turned, or by quarter turns: already upright, exactly
  const TurnedFrames::Frame& frame = turnedAhead->Nearest(glm::degrees(std::atan2(x.y, x.x)));
  const glm::vec3 centre(m[3]);
  // Side() counts in reference pixels: with 200, about 67.9 pixels per unit and a scale of 2, half
  // is about 2.94 world units.
  const float half = turnedAhead->Side() / (2 * kReferencePixelsPerUnit) * length;
  q.texture = turnedAhead->Page();
  q.corners[0] = camera.WorldToScreenPoint({centre.x - half, centre.y + half, centre.z});
  q.corners[1] = camera.WorldToScreenPoint({centre.x + half, centre.y + half, centre.z});
  q.corners[2] = camera.WorldToScreenPoint({centre.x + half, centre.y - half, centre.z});
  q.corners[3] = camera.WorldToScreenPoint({centre.x - half, centre.y - half, centre.z});
  q.uv[0] = frame.uv0;
  q.uv[1] = {frame.uv1.x, frame.uv0.y};
  q.uv[2] = frame.uv1;
  q.uv[3] = {frame.uv0.x, frame.uv1.y};
  q.depth = centre.z;
  q.mayBeOpaque = false;
  return true;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  Quad q;
  // TurnedAheadQuad writes to q only after its last test has passed, so ExactQuad starts from an
  // untouched quad.
  if (color.a <= 0 || (!TurnedAheadQuad(ctx.camera, q) && !ExactQuad(ctx.camera, q))) return;
  SortKey key{0, SortingLayers::Order(sortingLayer), sortingOrder, q.depth};
  if (clipWorld == glm::vec4(0)) {
    ctx.list.AddQuad(key, q.texture, q.corners, q.uv, color, opaque && q.mayBeOpaque && color.a >= 1);
    return;
  }
  glm::vec4 clip;
  if (!ScreenClip(ctx, q.corners, clipWorld, q.depth, clip)) return;
  // Copied so it can be put back after the quad is added; otherwise later pictures would inherit
  // this one's clip. A zero width stands for no clip.
  const glm::vec4 outer = ctx.list.Clip();
  ctx.list.SetClip(&clip);
  ctx.list.AddQuad(key, q.texture, q.corners, q.uv, color, opaque && q.mayBeOpaque && color.a >= 1);
  ctx.list.SetClip(outer.z > 0 ? &outer : nullptr);
}

bool SpriteRenderer::ScreenRect(const Camera& camera, glm::vec4& rect) const {
  glm::vec3 world[4];
  if (!WorldCorners(world)) return false;
  // Bounds the exact quad; clipWorld and the turned frames play no part.
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (auto& w : world) {
    glm::vec2 p = camera.WorldToScreenPoint(w);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

}  // namespace platform
