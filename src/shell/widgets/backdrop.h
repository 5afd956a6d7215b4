#pragma once
// A picture behind a whole screen, drawn in one or more pieces laid side by
// side (an atlas page holds only so much). It keeps its proportions and covers
// its parent at any window shape from 4:3 to 21:9, cutting what spills over the
// edges, so wider windows see more of the scene instead of a stretched one.
// Things placed on it (a parked truck) use the picture's own coordinates and
// scale with it.

#include <glm/glm.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette::kit {

class CoverParent : public platform::Component {
 public:
  glm::vec2 artSize{1280, 720};
  // Where the picture holds on to its parent; what spills over is cut from the opposite side.
  glm::vec2 anchor{0.5f, 0.5f};
  // Shown whole instead: scaled to the parent's tighter side, the rest of the parent left to
  // whatever the owner draws round the picture.
  bool fit = false;
  void LateUpdate() override;
};

// Returns the picture's frame, in the picture's own reference pixels.
platform::Node& AddBackdrop(platform::Node& parent, std::string name, std::initializer_list<std::string_view> pieces);

}  // namespace kalvette::kit
