/*
 * Translates the interface's text style and results to and from the shaper's types. Shaper builds
 * the style that every call here passes on, so drawing, measuring and caret placement agree on
 * font settings. Sizes stay in reference pixels; only rendering takes a pixel scale.
 */
#include "platform/ui_text_adapter.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace platform {
namespace {

TextColour Bytes(const Color& c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

TextStyle Shaper(const UiTextStyle& s, float size) {
  static constexpr TextAlign kAcross[3] = {TextAlign::kLeft, TextAlign::kCentre, TextAlign::kRight};
  static constexpr TextVerticalAlign kDown[3] = {TextVerticalAlign::kTop, TextVerticalAlign::kMiddle,
                                                 TextVerticalAlign::kBottom};
  static constexpr TextDirection kDirection[3] = {TextDirection::kAuto, TextDirection::kLeftToRight,
                                                  TextDirection::kRightToLeft};
  // The tables rely on the enum's order: alignment counts across each row, then down. A value of 5
  // gives 5 % 3 = 2, right, and 5 / 3 = 1, middle. Reordering the enum would misplace text without
  // an error.
  int a = static_cast<int>(s.alignment);
  TextStyle t;
  t.size = size;
  t.bold = s.bold;
  t.colour = Bytes(s.color);
  // With no positive width the outline is left as TextStyle sets it up.
  if (s.outlineWidth > 0) t.outline = TextOutline{Bytes(s.outlineColor), s.outlineWidth};
  t.align = kAcross[a % 3];
  t.verticalAlign = kDown[a / 3];
  t.wrap = s.wrap;
  t.lineSpacing = s.lineSpacing;
  t.direction = kDirection[static_cast<int>(s.direction)];
  t.language = s.language;
  t.evenDigits = s.evenDigits;
  return t;
}

}  // namespace

UiTextImage UiRenderText(const std::string& text, const UiTextStyle& style, glm::vec2 box, float pixelScale) {
  // A minimum above the style's own size would make shrinking enlarge the text, so the smaller of
  // the two is used: size 20 with minimum 24 gives 20.
  float smallest = std::min(style.minSize, style.size);
  TextImage shaped = RenderText(text, Shaper(style, style.size), box.x, box.y, pixelScale, style.shrinkToFit, smallest);
  UiTextImage out;
  out.width = shaped.width;
  out.height = shaped.height;
  out.rgba = std::move(shaped.pixels);
  out.logicalSize = {shaped.logicalWidth, shaped.logicalHeight};
  out.offset = {shaped.offsetX, shaped.offsetY};
  out.textSize = {shaped.textWidth, shaped.textHeight};
  out.usedSize = shaped.fontSize;
  out.missingGlyphs = shaped.missingGlyphs;
  out.clipped = shaped.clipped;
  return out;
}

void UiLayOutText(const std::string& text, const UiTextStyle& style, glm::vec2 box) {
  (void)MeasureText(text, Shaper(style, style.size), box.x, box.y, 1, style.shrinkToFit,
                    std::min(style.minSize, style.size));
}

// The size argument replaces style.size, and a style that does not wrap ignores wrapWidth.
glm::vec2 UiMeasureText(const std::string& text, const UiTextStyle& style, float size, float wrapWidth) {
  TextMetrics m = MeasureText(text, Shaper(style, size), style.wrap ? wrapWidth : 0);
  return {m.textWidth, m.textHeight};
}

float UiCaretX(const std::string& text, const UiTextStyle& style, float size, std::size_t byteIndex) {
  return CaretX(text, Shaper(style, size), byteIndex);
}

}  // namespace platform
