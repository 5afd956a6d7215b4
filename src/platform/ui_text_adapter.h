#pragma once
// The one place labels and input fields reach the text shaper. Everything
// else in the interface speaks these types, so a change of shaper touches
// only this file and its .cpp.

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui_text_style.h"

namespace platform {

// Text rendered for a box.
struct UiTextImage {
  int width = 0, height = 0;  // pixels of rgba
  std::vector<std::uint8_t> rgba;
  glm::vec2 logicalSize{0};  // reference pixels the picture covers (ink and outline)
  glm::vec2 offset{0};       // the picture's top-left from the box's top-left, reference pixels, y down
  glm::vec2 textSize{0};     // the laid-out text, reference pixels
  float usedSize = 0;        // the size drawn at, after shrinking
  int missingGlyphs = 0;     // characters no font could show
  bool clipped = false;      // did not fit the box even at the smallest size
};

// Lays out text in a box of boxSize reference pixels and renders it at pixelScale pixels each.
UiTextImage UiRenderText(const std::string& text, const UiTextStyle& style, glm::vec2 boxSize, float pixelScale);
// Lays out text in a box as UiRenderText does, at the sizes it would try, without pixels.
void UiLayOutText(const std::string& text, const UiTextStyle& style, glm::vec2 boxSize);
// The extent of text at one size, wrapping at wrapWidth (0: no wrapping), reference pixels.
glm::vec2 UiMeasureText(const std::string& text, const UiTextStyle& style, float size, float wrapWidth);
// Where a caret before the character at byteIndex stands on one unwrapped line, from the text's left edge.
float UiCaretX(const std::string& text, const UiTextStyle& style, float size, std::size_t byteIndex);

}  // namespace platform
