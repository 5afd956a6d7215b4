#include "platform/warm_pages.h"

#include <array>
#include <climits>

#include "platform/engine.h"

namespace platform {

namespace {

// A software rasteriser builds its pixel code anew for each kind of texture it
// meets, and tells a side that is a power of two from one that is not: the
// first 64 x 64 picture of a run (a particle's) cost 50 ms of building in the
// frame it first showed, on a machine whose driver had kept none from before.
// One blank texture of each of the four kinds, drawn behind the curtain with
// the pages, has it all built before play.
const std::array<std::shared_ptr<Texture>, 4>& SideKinds() {
  static const std::array<std::shared_ptr<Texture>, 4> kinds = [] {
    const std::array<std::uint8_t, 3 * 3 * 4> blank{};
    auto make = [&](int w, int h) { return Texture::FromPixels(w, h, blank, "warm-side-kinds"); };
    return std::array{make(1, 1), make(3, 1), make(1, 3), make(3, 3)};
  }();
  return kinds;
}

}  // namespace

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
  for (const auto& kind : SideKinds()) ctx.list.AddQuad(key, kind.get(), corners, uv, Color::Clear());
}

}  // namespace platform
