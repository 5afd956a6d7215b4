#pragma once
// A badge on a button's corner: a red dot for "something new", or a pill
// with a count.

#include <glm/glm.hpp>

#include <string>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

struct Badge {
  platform::Node& node;
  platform::UiImage& image;
  platform::UiLabel& count;
};

// count 0 shows the dot.
Badge AddBadge(platform::Node& parent, std::string name, int count, glm::vec2 anchor, glm::vec2 position);
void SetBadgeCount(const Badge& badge, int count);

}  // namespace kalvette::kit
