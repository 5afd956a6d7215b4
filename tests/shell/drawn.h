#pragma once
// Where a picture is drawn on the screen: the part of its sprite it draws,
// not its rect, as x, y, width and height in screen pixels.

#include <glm/glm.hpp>

#include "platform/ui_image.h"
#include "platform/ui_rect.h"

namespace kalvette::testing {

inline glm::vec4 DrawnOnScreen(const platform::UiImage& image) {
  const auto* rect = image.node().GetComponent<platform::UiRect>();
  if (!rect) return {};
  const glm::mat4 toScreen = rect->ToScreen();
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const platform::UiVertex& v : image.Mesh(rect->LocalBox())) {
    const glm::vec2 p{toScreen * glm::vec4(v.position, 0, 1)};
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

}  // namespace kalvette::testing
