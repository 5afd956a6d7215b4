#pragma once
// The small pieces the offer popups are made of: a text line that shrinks to
// its box, and a picture that keeps its shape and lets taps through.

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/widgets/kit.h"

namespace kalvette::offerview {

// A line of the text `key`; `textSize` 0 keeps the role's size.
platform::UiLabel& Line(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, float textSize = 0, bool overPicture = false);

// A picture in a box of its own (the image's node is the box).
platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size);

}  // namespace kalvette::offerview
