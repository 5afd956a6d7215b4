#pragma once
// The one place labels and input fields reach the text shaper. Everything
// else in the interface speaks these types, so a change of shaper touches
// only this file and its .cpp.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui_text_style.h"

namespace platform {

// Text rendered for a box.
struct UiTextImage {
  int width = 0, height = 0;  // pixels of rgba
  std::vector<std::uint8_t> rgba;
  glm::vec2 logicalSize{0};  // reference pixels the picture covers
  glm::vec2 offset{0};       // the picture's top-left inside the box, reference pixels, y down
  float usedSize = 0;        // the size drawn at, after shrinking
  int missingGlyphs = 0;     // characters no font could show
  bool clipped = false;      // did not fit the box even at the smallest size
};

// Lays out text in a box of boxSize reference pixels and renders it at pixelScale pixels each.
UiTextImage UiRenderText(const std::string& text, const UiTextStyle& style, glm::vec2 boxSize, float pixelScale);
// The extent of text at one size, wrapping at wrapWidth (0: no wrapping), reference pixels.
glm::vec2 UiMeasureText(const std::string& text, const UiTextStyle& style, float size, float wrapWidth);

}  // namespace platform
