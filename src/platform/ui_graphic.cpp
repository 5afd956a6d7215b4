/*
 * Turns a graphic's local triangles into screen-space ones for the draw list, and measures how
 * large a local unit comes out on screen.
 */
#include "platform/ui_graphic.h"

#include <algorithm>
#include <cmath>

namespace platform {

float PixelScaleOf(const glm::mat4& toScreen) {
  float s = std::max(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
  // Rounds to steps of 1/256: 1.5003 becomes 384/256, which is 1.5.
  return std::round(s * 256) / 256;
}

void UiDraw::Triangles(Texture* texture, const std::vector<UiVertex>& local, const Color& color) {
  if (local.empty() || color.a <= 0) return;
  std::vector<Vertex> screen;
  screen.reserve(local.size());
  for (const UiVertex& v : local) screen.push_back({glm::vec2(toScreen * glm::vec4(v.position, 0, 1)), v.uv, color});
  list.AddTriangles(key, texture, screen);
  key.order += 1;
}

}  // namespace platform
