#pragma once
// The street picture carried on past its own edges. The truck screen shows the
// whole street at every window shape, so that no bought item is cut and none
// slides under the buttons; a window wider than the picture then sees the
// street go on at either side, its pavement and houses turned back as in a
// shop window's mirror, and a narrower one sees its sky go on above it.

#include <memory>

#include <glm/vec2.hpp>

#include "platform/node.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"

namespace kalvette {

struct StreetEdges {
  platform::UiImage* left = nullptr;
  platform::UiImage* right = nullptr;
  platform::UiImage* sky = nullptr;
};

// Pieces round a picture of `size` reference pixels, made as children of its frame so they scale with it.
StreetEdges AddStreetEdges(platform::Node& frame, glm::vec2 size);

// Dresses the pieces from the street's picture; none is shown without one.
void ShowStreetEdges(const StreetEdges& edges, const std::shared_ptr<platform::Sprite>& street);

// A part of a sprite, `from` and `size` in its reference pixels from the top-left, turned left for right when
// `mirrored`, as a sprite of its own that draws from the same texture.
std::shared_ptr<platform::Sprite> PartOf(const platform::Sprite& sprite, glm::vec2 from, glm::vec2 size,
                                         bool mirrored = false);

}  // namespace kalvette
