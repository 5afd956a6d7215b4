#pragma once
// The few interface pieces the shell's views are built from: canvases, rects,
// plain pictures, labels and buttons, in the look of the game (cream panels,
// green for go, teal for the rest, red for close, grey when unavailable).
// TODO(shell widgets): build from the widget kit once it lands.

#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"

namespace kalvette::view {

inline constexpr platform::Color kCream = platform::Color::Hex(0xfffdf6);
inline constexpr platform::Color kWood = platform::Color::Hex(0x9a5b34);
inline constexpr platform::Color kInk = platform::Color::Hex(0x4a2a1c);
inline constexpr platform::Color kGo = platform::Color::Hex(0x4caf50);
inline constexpr platform::Color kTeal = platform::Color::Hex(0x26a69a);
inline constexpr platform::Color kClose = platform::Color::Hex(0xe05545);
inline constexpr platform::Color kGrey = platform::Color::Hex(0x9e9e9e);
inline constexpr platform::Color kDim = platform::Color::Hex(0x000000, 0.55f);

// A root canvas in the scene.
platform::UiCanvas& Canvas(platform::Scene& scene, const std::string& name, int sortOrder);
// A node with a rect anchored at one point of its parent (pivot at the same point).
platform::UiRect& Rect(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size);
// A node filling its parent.
platform::UiRect& Fill(platform::Node& parent, const std::string& name);
// A solid picture on a node (a sprite replaces the colour once the art is there).
platform::UiImage& Picture(platform::Node& node, platform::Color color);
// A label showing text in the chosen language; its alignment is the authored one (turned for Arabic).
platform::UiLabel& Label(platform::Node& node, std::string text, float size, platform::Color color = kInk,
                         platform::UiAlign alignment = platform::UiAlign::kCenter);
// A button of the given colour with a text on it; onClick is called when it is tapped.
platform::UiButton& Button(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, platform::Color color, std::string text, std::function<void()> onClick);

}  // namespace kalvette::view
