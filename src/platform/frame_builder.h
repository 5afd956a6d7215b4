#pragma once
// Gathers what the current frame shows into a draw list: the world through
// the main camera, then the screen layers in their sort order.

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/draw_list.h"

namespace platform {

// Returns the colour to clear to (the main camera's background).
Color BuildFrame(DrawList& list, glm::vec2 screenSize);

}  // namespace platform
