/*
 * Collects a frame's geometry in two vectors: the vertices, and commands that each name a run of
 * them by first index and count. Additions take the clip in force at that moment, so SetClip must
 * come before what it should cut. Sort then puts commands and vertices in draw order together.
 */
#include "platform/draw_list.h"

#include <algorithm>

namespace platform {

// Resetting the clip keeps one left open from cutting the next frame's pictures.
void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  sequence_ = 0;
  clip_ = glm::vec4(0);
}

void DrawList::SetClip(const glm::vec4* rect) { clip_ = rect ? *rect : glm::vec4(0); }

void DrawList::AddQuad(const SortKey& key, Texture* texture, const glm::vec2 corners[4], const glm::vec2 uv[4],
                       const Color& color, bool opaque) {
  auto first = static_cast<std::uint32_t>(vertices_.size());
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) vertices_.push_back({corners[i], uv[i], color});
  commands_.push_back({key, sequence_++, texture, opaque, clip_, first, 6});
}

void DrawList::AddTriangles(const SortKey& key, Texture* texture, const std::vector<Vertex>& vertices, bool opaque) {
  if (vertices.empty()) return;
  auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  commands_.push_back({key, sequence_++, texture, opaque, clip_, first, static_cast<std::uint32_t>(vertices.size())});
}

void DrawList::Sort() {
  // std::sort may reorder equals, so the sequence number settles ties and keeps overlapping
  // pictures in submission order.
  std::sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
    if (a.key < b.key) return true;
    if (b.key < a.key) return false;
    return a.sequence < b.sequence;
  });
  // Rewrite the vertices in draw order so that neighbours sharing a texture
  // become one contiguous run: one draw call each. The spare buffers trade
  // places with the list's every frame, so a steady scene allocates nothing.
  thread_local std::vector<Vertex> ordered;
  thread_local std::vector<DrawCommand> merged;
  ordered.clear();
  ordered.reserve(vertices_.size());
  merged.clear();
  merged.reserve(commands_.size());
  for (const DrawCommand& c : commands_) {
    auto first = static_cast<std::uint32_t>(ordered.size());
    ordered.insert(ordered.end(), vertices_.begin() + c.firstVertex, vertices_.begin() + c.firstVertex + c.vertexCount);
    if (!merged.empty()) {
      DrawCommand& last = merged.back();
      // Only the command just before is compared, since joining across another would change the
      // draw order. Quads with textures A, A, B become runs of 12 and 6 vertices; A, B, A stays
      // three.
      if (last.texture == c.texture && last.opaque == c.opaque && last.clip == c.clip) {
        last.vertexCount += c.vertexCount;
        continue;
      }
    }
    DrawCommand copy = c;
    // The old index pointed into the unsorted vertices.
    copy.firstVertex = first;
    merged.push_back(copy);
  }
  commands_.swap(merged);
  vertices_.swap(ordered);
}

}  // namespace platform
