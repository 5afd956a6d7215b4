#pragma once
// A picture drawn in parts, each clipped to its own world rectangle, so that
// a part another picture hides costs nothing to draw, or a part known to have
// no see-through pixels draws without blending.

#include <array>

#include <glm/glm.hpp>

#include "platform/sprite_renderer.h"

namespace platform {

// The four bands around a rectangle (min x, min y, max x, max y), together
// reaching past any screen: the full height left and right of it, and its
// own width below and above it.
std::array<glm::vec4, 4> BandsAround(const glm::vec4& inner);

// A copy of the picture on a child of its node, drawn only inside clip (and inside the
// picture's own clip, if it has one).
SpriteRenderer& ClippedCopy(const SpriteRenderer& picture, const glm::vec4& clip);

// The picture drawn only in the bands around covered (a world rectangle that
// something opaque drawn over it fills), by copies; the picture itself is
// switched off. Under a software rasteriser a hidden pixel costs as much as a
// shown one, blended or not.
void DrawAround(SpriteRenderer& picture, const glm::vec4& covered);

}  // namespace platform
