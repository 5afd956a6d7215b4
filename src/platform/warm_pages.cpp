#include "platform/warm_pages.h"

#include <climits>

#include "platform/engine.h"

namespace platform {

void WarmPages::Draw(DrawContext& ctx) {
  if (drawn_ > Engine::kSceneSettleFrames) return;
  ++drawn_;
  // Under the backdrop and fully transparent: the pixel never changes.
  const SortKey key{.pass = 0, .layer = INT_MIN, .order = INT_MIN, .depth = 0};
  const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const glm::vec2 uv[4] = {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}, {0, 0.001f}};
  for (const auto& page : pages) {
    if (page) ctx.list.AddQuad(key, page.get(), corners, uv, Color::Clear());
  }
}

}  // namespace platform
