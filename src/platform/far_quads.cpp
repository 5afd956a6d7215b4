/*
 * Walks a triangle list six vertices at a time and pulls in to the screen edges those rectangles
 * that reach too far past them. A group is tested first for its shape, then for its reach, then
 * for touching the screen at all; one that passes has its positions clamped and its texture
 * coordinates worked out again. The vertices are rewritten in place, so their number and order
 * stay the same.
 */
#include "platform/far_quads.h"

#include <algorithm>

namespace platform {
namespace {

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// v: six vertices, two triangles sharing the top-left and bottom-right corners.
bool IsUprightQuad(const Vertex* v) {
  const glm::vec2 tl = v[0].position, tr = v[1].position, br = v[2].position, bl = v[5].position;
  if (v[3].position != tl || v[4].position != br) return false;
  if (tl.y != tr.y || tr.x != br.x || br.y != bl.y || bl.x != tl.x) return false;
  // CutQuad divides by this width and height, so neither may be zero.
  if (tl.x == tr.x || tl.y == bl.y) return false;
  if (v[3].uv != v[0].uv || v[4].uv != v[2].uv) return false;
  for (int i = 1; i < 6; ++i) {
    if (!SameColor(v[i].color, v[0].color)) return false;
  }
  return true;
}

bool ReachesFar(const Vertex* v, glm::vec2 size) {
  const glm::vec2 margin = size * kFarPastTheScreen;
  // A mirrored quad has its first corner at the right or bottom, hence min and max.
  const glm::vec2 lo = glm::min(v[0].position, v[2].position), hi = glm::max(v[0].position, v[2].position);
  return lo.x < -margin.x || lo.y < -margin.y || hi.x > size.x + margin.x || hi.y > size.y + margin.y;
}

// The quad's texture coordinates are an affine map of its positions (a
// rectangle's are); the cut corners take theirs from that map.
void CutQuad(Vertex* v, glm::vec2 size) {
  // Copies, because the loop below overwrites the vertices they come from.
  const glm::vec2 tl = v[0].position, tr = v[1].position, bl = v[5].position;
  const glm::vec2 uvTl = v[0].uv, uvTr = v[1].uv, uvBl = v[5].uv;
  // On a screen 1000 wide, a quad from x -1000 to 3000 with u from 0 to 1 gets its left edge at 0
  // with u 0.25 and its right edge at 1000 with u 0.5.
  auto at = [&](glm::vec2 p) {
    const glm::vec2 q = glm::clamp(p, glm::vec2(0), size);
    const float fx = (q.x - tl.x) / (tr.x - tl.x);
    const float fy = (q.y - tl.y) / (bl.y - tl.y);
    return std::pair{q, uvTl + (uvTr - uvTl) * fx + (uvBl - uvTl) * fy};
  };
  for (int i = 0; i < 6; ++i) {
    auto [p, uv] = at(v[i].position);
    v[i].position = p;
    v[i].uv = uv;
  }
}

}  // namespace

bool CutFarQuadsToScreen(std::span<Vertex> triangles, glm::vec2 size) {
  if (triangles.size() % 6 != 0 || size.x <= 0 || size.y <= 0) return false;
  bool cut = false;
  for (std::size_t i = 0; i < triangles.size(); i += 6) {
    Vertex* v = &triangles[i];
    if (!IsUprightQuad(v) || !ReachesFar(v, size)) continue;
    const glm::vec2 lo = glm::min(v[0].position, v[2].position), hi = glm::max(v[0].position, v[2].position);
    if (hi.x <= 0 || hi.y <= 0 || lo.x >= size.x || lo.y >= size.y) continue;  // off the screen: nothing to draw
    CutQuad(v, size);
    cut = true;
  }
  return cut;
}

}  // namespace platform
