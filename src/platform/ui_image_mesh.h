#pragma once
// The shapes an image draws, in its rect's local space: the plain picture,
// the nine-slice that keeps its corners whatever the size, and the partial
// fills (bars and clocks).

#include <vector>

#include "platform/sprite.h"
#include "platform/ui_graphic.h"

namespace platform {

enum class UiFillMethod { kHorizontal, kVertical, kRadial360 };
// Horizontal fills grow from the left or right, vertical ones from the bottom or top, and radial
// ones start at the middle of that edge.
enum class UiFillOrigin { kLeft, kRight, kBottom, kTop };

// A picture's quad in local space with the texture coordinates of its top-left and bottom-right.
struct UiQuad {
  glm::vec2 min{0}, max{0};
  glm::vec2 uvTopLeft{0, 0}, uvBottomRight{1, 1};
  glm::vec2 UvAt(glm::vec2 local) const;
};

// Where a sprite's trimmed picture lies when the whole sprite fills box (or, keeping its
// aspect, fits inside it); no sprite fills the box.
UiQuad SpriteQuad(const Sprite* sprite, const UiBox& box, bool preserveAspect);
// The sprite's drawn part alone, as large as fits the box at its own aspect and centred in it.
UiQuad DrawnPartQuad(const Sprite* sprite, const UiBox& box);
std::vector<UiVertex> QuadMesh(const UiQuad& q);
// Nine-slice: corners keep their reference size (shrunk together only when the box is smaller).
std::vector<UiVertex> SlicedMesh(const Sprite& sprite, const UiBox& box);
std::vector<UiVertex> FilledMesh(const UiQuad& q, UiFillMethod method, UiFillOrigin origin, float amount,
                                 bool clockwise);

}  // namespace platform
