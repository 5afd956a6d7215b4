/*
 * Builds the triangles an image draws, mostly in two steps. SpriteQuad or DrawnPartQuad settles a
 * rectangle in local space with its texture coordinates, and QuadMesh or FilledMesh turns that
 * quad into triangles; SlicedMesh works straight from the sprite and the box. Local y goes up
 * while sprite pixels are counted down from the top, so vertical values are flipped on the way. No
 * state is kept between calls.
 */
#include "platform/ui_image_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

void AddQuad(std::vector<UiVertex>& out, const UiVertex& bl, const UiVertex& br, const UiVertex& tr,
             const UiVertex& tl) {
  // Two triangles share the diagonal from top-left to bottom-right, six vertices without an index
  // list.
  out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

// A trim size of zero means the sprite was not trimmed, so its whole size counts as drawn.
glm::vec2 TrimSize(const Sprite& s) { return s.trimSize == glm::vec2(0) ? s.size : s.trimSize; }

// A point of the sprite (reference pixels from its top-left) in texture coordinates; points
// outside the trimmed picture are held to its edge so nothing of the atlas bleeds in.
glm::vec2 SpriteUv(const Sprite& s, glm::vec2 ref) {
  glm::vec2 trim = TrimSize(s);
  glm::vec2 clamped = glm::clamp(ref, s.trimOffset, s.trimOffset + trim);
  glm::vec2 density = glm::vec2(s.density);
  // The picture may be stored at another scale than its reference size: 50 reference pixels kept
  // in 100 texels give a density of 2. The sprite's own density serves when no stored size is
  // given.
  if (trim.x > 0 && trim.y > 0 && s.textureSize != glm::vec2(0)) density = s.textureSize / trim;
  glm::vec2 tex = s.texture ? glm::vec2(s.texture->Width(), s.texture->Height()) : glm::vec2(1);
  return (s.texturePosition + (clamped - s.trimOffset) * density) / tex;
}

// Where a ray from the centre at this angle leaves the square from -1 to 1.
glm::vec2 SquareRim(float angle) {
  glm::vec2 d{std::cos(angle), std::sin(angle)};
  // Dividing by the larger component puts that one at 1 or -1, so the point lies on the square's
  // edge: at 45 degrees both are about 0.71 and the result is the corner (1, 1).
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

std::vector<UiVertex> RadialMesh(const UiQuad& q, UiFillOrigin origin, float amount, bool clockwise) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  static constexpr float kStart[4] = {0.5f, 0.f, -0.25f, 0.25f};  // left, right, bottom, top in turns
  // The sweep runs in a square from -1 to 1, stretched to the picture afterwards, so that an
  // eighth of a turn always reaches a corner whatever the picture's shape.
  float start = kStart[static_cast<int>(origin)] * kTurn;
  float dir = clockwise ? -1.f : 1.f;
  std::vector<std::pair<float, glm::vec2>> rim{{0.f, SquareRim(start)}};
  for (glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
    // How far along the sweep the corner lies, in turns from 0 up to 1. Adding 2 keeps the value
    // positive before fmod, whose result would otherwise take the minus sign. From the left,
    // clockwise, corner (-1, 1) comes at 0.125 and (1, 1) at 0.375.
    float t = std::fmod(((std::atan2(corner.y, corner.x) - start) * dir) / kTurn + 2.f, 1.f);
    if (t > 0 && t < amount) rim.push_back({t, corner});
  }
  std::sort(rim.begin(), rim.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // The sweep ends at the exact amount, added after the sort as the largest value. Half a turn
  // from the left has two corners between its ends, hence three triangles.
  rim.push_back({amount, SquareRim(start + dir * amount * kTurn)});
  glm::vec2 c = (q.min + q.max) / 2.f, half = (q.max - q.min) / 2.f;
  std::vector<UiVertex> out;
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    for (glm::vec2 unit : {glm::vec2(0), rim[i].second, rim[i + 1].second}) {
      glm::vec2 p = c + unit * half;
      out.push_back({p, q.UvAt(p)});
    }
  }
  return out;
}

}  // namespace

glm::vec2 UiQuad::UvAt(glm::vec2 local) const {
  glm::vec2 size = max - min;
  // A quad without width or height would divide by zero; its fraction is held at 0 instead.
  glm::vec2 f{size.x != 0 ? (local.x - min.x) / size.x : 0, size.y != 0 ? (local.y - min.y) / size.y : 0};
  return {uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * f.x, uvBottomRight.y + (uvTopLeft.y - uvBottomRight.y) * f.y};
}

UiQuad SpriteQuad(const Sprite* s, const UiBox& box, bool preserveAspect) {
  UiBox area = box;
  if (!s || s->size.x <= 0 || s->size.y <= 0) return {area.min, area.max(), {0, 0}, {1, 1}};
  if (preserveAspect && box.size.x > 0 && box.size.y > 0) {
    float k = std::min(box.size.x / s->size.x, box.size.y / s->size.y);
    glm::vec2 fitted = s->size * k;
    area = {box.min + (box.size - fitted) / 2.f, fitted};
  }
  // Local units for one reference pixel. A 100 by 100 sprite in a 200 by 200 box at the origin
  // gives 2; with a trim offset of (10, 20) and a trim size of (50, 40) the picture runs from (20,
  // 80) to (120, 160).
  glm::vec2 k = area.size / s->size;
  glm::vec2 trim = TrimSize(*s);
  float left = area.min.x + s->trimOffset.x * k.x;
  float top = area.max().y - s->trimOffset.y * k.y;
  return {{left, top - trim.y * k.y},
          {left + trim.x * k.x, top},
          SpriteUv(*s, s->trimOffset),
          SpriteUv(*s, s->trimOffset + trim)};
}

UiQuad DrawnPartQuad(const Sprite* s, const UiBox& box) {
  if (!s || s->size.x <= 0 || s->size.y <= 0 || box.size.x <= 0 || box.size.y <= 0) return SpriteQuad(s, box, true);
  const glm::vec2 trim = TrimSize(*s);
  if (trim.x <= 0 || trim.y <= 0) return SpriteQuad(s, box, true);
  // The smaller ratio decides, so neither side overflows: a 50 by 40 part in a 200 by 200 box
  // grows by 4 to 200 by 160, leaving 20 above and below.
  const glm::vec2 fitted = trim * std::min(box.size.x / trim.x, box.size.y / trim.y);
  const glm::vec2 min = box.min + (box.size - fitted) / 2.f;
  return {min, min + fitted, SpriteUv(*s, s->trimOffset), SpriteUv(*s, s->trimOffset + trim)};
}

std::vector<UiVertex> QuadMesh(const UiQuad& q) {
  std::vector<UiVertex> out;
  auto v = [&](float x, float y) { return UiVertex{{x, y}, q.UvAt({x, y})}; };
  AddQuad(out, v(q.min.x, q.min.y), v(q.max.x, q.min.y), v(q.max.x, q.max.y), v(q.min.x, q.max.y));
  return out;
}

std::vector<UiVertex> SlicedMesh(const Sprite& s, const UiBox& box) {
  float l = s.border.x, t = s.border.y, r = s.border.z, b = s.border.w;
  // Borders wider than the box together are scaled by one factor so that the slice lines never
  // cross: two borders of 30 in a width of 40 become 20 each.
  float fx = l + r > box.size.x ? box.size.x / (l + r) : 1.f;
  float fy = t + b > box.size.y ? box.size.y / (t + b) : 1.f;
  glm::vec2 lo = box.min, hi = box.max();
  // Slice lines in local space (left to right, bottom to top) and in the sprite (from its top-left).
  float xs[4] = {lo.x, lo.x + l * fx, hi.x - r * fx, hi.x};
  float ys[4] = {lo.y, lo.y + b * fy, hi.y - t * fy, hi.y};
  float sx[4] = {0, l, s.size.x - r, s.size.x};
  // Runs from the sprite's height down to 0 because ys climbs from the bottom; both must keep the
  // same order for the slices to match.
  float sy[4] = {s.size.y, s.size.y - b, t, 0};
  std::vector<UiVertex> out;
  auto v = [&](int i, int j) { return UiVertex{{xs[i], ys[j]}, SpriteUv(s, {sx[i], sy[j]})}; };
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) AddQuad(out, v(i, j), v(i + 1, j), v(i + 1, j + 1), v(i, j + 1));
  }
  return out;
}

std::vector<UiVertex> FilledMesh(const UiQuad& q, UiFillMethod method, UiFillOrigin origin, float amount,
                                 bool clockwise) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return {};
  if (method == UiFillMethod::kRadial360) return RadialMesh(q, origin, amount, clockwise);
  UiQuad part = q;
  glm::vec2 size = q.max - q.min;
  if (method == UiFillMethod::kHorizontal) {
    if (origin == UiFillOrigin::kRight)
      part.min.x = q.max.x - size.x * amount;
    else
      part.max.x = q.min.x + size.x * amount;
  } else {
    if (origin == UiFillOrigin::kTop)
      part.min.y = q.max.y - size.y * amount;
    else
      part.max.y = q.min.y + size.y * amount;
  }
  // The part keeps the texture coordinates it had in the whole picture.
  part.uvTopLeft = q.UvAt({part.min.x, part.max.y});
  // Must be read from q, not from part, whose corners have already moved. A quarter filled from
  // the left, with u from 0 to 1, ends at u 0.25 and so is cut rather than squeezed.
  part.uvBottomRight = q.UvAt({part.max.x, part.min.y});
  return QuadMesh(part);
}

}  // namespace platform
