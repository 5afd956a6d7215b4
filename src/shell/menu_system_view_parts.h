#pragma once
// The few interface pieces the shell's views are built from, in the look of
// the game: popup frames with a wooden header over a dimmed screen, and the
// widget kit's buttons (green for go, teal for the rest, red for no, grey when
// unavailable, and the round close button) with a text key on them. Pictures
// come from the interface art; a picture the art does not have is reported and
// stands in as a plain colour.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"

namespace kalvette::view {

inline constexpr platform::Color kCream = platform::Color::Hex(0xfffdf6);
inline constexpr platform::Color kInk = platform::Color::Hex(0x4a2a1c);
inline constexpr platform::Color kDim = platform::Color::Hex(0x2b1810, 0.6f);
inline constexpr float kHeaderHeight = 92;  // the popup frame's wooden header

enum class ButtonColour { kGreen, kTeal, kRed, kGrey };

// A sprite of a baked bundle ("ui", "title"); null, and reported, when the bundle lacks it.
std::shared_ptr<platform::Sprite> Sprite(std::string_view bundle, std::string_view name);

// A root canvas in the scene.
platform::UiCanvas& Canvas(platform::Scene& scene, const std::string& name, int sortOrder);
// A node with a rect anchored at one point of its parent (pivot at the same point).
platform::UiRect& Rect(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size);
// A node filling its parent.
platform::UiRect& Fill(platform::Node& parent, const std::string& name);
// A plain colour on a node.
platform::UiImage& Picture(platform::Node& node, platform::Color color);
// A picture of the art on a node (nine-sliced when it has borders), or the stand-in colour.
platform::UiImage& Art(platform::Node& node, std::string_view bundle, std::string_view sprite, platform::Color standIn);
// The dimmed screen behind a popup, and a popup's frame.
platform::UiImage& Dimmer(platform::Node& node);
platform::UiImage& PopupFrame(platform::Node& node);

// A label showing a text key in the chosen language, again whenever it is shown.
platform::UiLabel& Label(platform::Node& node, std::string key, float size, platform::Color color = kInk,
                         platform::UiAlign alignment = platform::UiAlign::kCenter);
// A label showing a text that is no key (a timer, a tip filled later).
platform::UiLabel& Text(platform::Node& node, const std::string& text, float size, platform::Color color = kInk,
                        platform::UiAlign alignment = platform::UiAlign::kCenter);

// A button with a text key on it; onClick is called when it is tapped.
platform::UiButton& Button(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, ButtonColour colour, std::string key, std::function<void()> onClick);
// The round red close button, placed by its centre.
platform::UiButton& CloseButton(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                std::function<void()> onClick);

}  // namespace kalvette::view
