#pragma once
// A cream panel with a wooden header carrying its title. Whatever the panel
// holds goes in content, the area below the header.

#include <glm/glm.hpp>

#include <string>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

struct Panel {
  platform::Node& node;
  platform::UiImage& frame;
  platform::UiLabel& title;
  platform::Node& content;
};

Panel AddPanel(platform::Node& parent, std::string name, std::string title, glm::vec2 size, glm::vec2 anchor,
               glm::vec2 position);

}  // namespace kalvette::kit
