#pragma once
// What a frame draws: textured triangles in screen pixels with a sort key.
// Drawables fill it; the renderer sorts it and draws runs that share a
// texture in one call.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/texture.h"

namespace platform {

struct Vertex {
  glm::vec2 position;  // screen pixels, y down
  glm::vec2 uv;
  Color color;
};

struct SortKey {
  int pass = 0;     // 0 world, then one per screen canvas in sort order
  int layer = 0;    // sorting layer order
  int order = 0;    // order in layer
  float depth = 0;  // farther first
  friend bool operator<(const SortKey& a, const SortKey& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  }
};

struct DrawCommand {
  SortKey key;
  std::uint32_t sequence = 0;  // submission order breaks ties
  Texture* texture = nullptr;  // null: untextured (solid colour)
  bool opaque = false;         // drawn without blending (backdrops)
  glm::vec4 clip{0};           // x, y, width, height in screen pixels; width 0: none
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;  // triangles: a multiple of 3
};

class DrawList {
 public:
  void Clear();
  // corners: top-left, top-right, bottom-right, bottom-left in screen pixels.
  void AddQuad(const SortKey& key, Texture* texture, const glm::vec2 corners[4], const glm::vec2 uv[4],
               const Color& color, bool opaque = false);
  void AddTriangles(const SortKey& key, Texture* texture, const std::vector<Vertex>& vertices, bool opaque = false);
  // Later additions are clipped to rect (scroll views); nullptr ends clipping.
  void SetClip(const glm::vec4* rect);             // x, y, width, height in screen pixels
  const glm::vec4& Clip() const { return clip_; }  // width 0: none

  std::vector<DrawCommand>& Commands() { return commands_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  // Sorts by key and merges neighbours that share a texture and blending.
  void Sort();

 private:
  std::vector<DrawCommand> commands_;
  std::vector<Vertex> vertices_;
  std::uint32_t sequence_ = 0;
  glm::vec4 clip_{0};
};

}  // namespace platform
