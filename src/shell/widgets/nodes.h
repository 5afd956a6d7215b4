#pragma once
// The small steps every widget is built from: an interface node placed in its
// parent, a picture on it, a label on it, and the canvas a screen stands on.

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/widgets/style.h"

namespace kalvette::kit {

// Points of a parent, for anchors (x from the left, y from the bottom).
namespace at {
inline constexpr glm::vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr glm::vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace at

// Insets of a node that fills its parent: left, bottom, right, top.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A screen's canvas: a root node that scales the 1280 x 720 layout to the
// window by its height, so what is anchored to an edge stays on it from 4:3 to 21:9.
platform::UiCanvas& AddCanvas(platform::Scene& scene, std::string name, int sortOrder);

// A node anchored (and pivoted) at one point of its parent, of a fixed size.
platform::UiRect& AddRect(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size);
// A node that fills its parent less the insets.
platform::UiRect& AddFill(platform::Node& parent, std::string name, Insets insets = {});

// A picture from the kit's art on node (nine-sliced when the art says so).
platform::UiImage& AddImage(platform::Node& node, std::string_view sprite, bool takesTouches = false);
// A child label filling node less the insets.
platform::UiLabel& AddLabel(platform::Node& node, std::string name, std::string text, TextRole role, Insets insets = {},
                            bool overPicture = false);

// Shows or hides a node together with its parent (screens and popups sit on their own canvas).
void ShowWithParent(platform::Node& node, bool show);

}  // namespace kalvette::kit
