#pragma once
// How a label's text looks: weight, size range, ink, outline, alignment,
// wrapping, base direction and language. Sizes are reference pixels.

#include <string>

#include "platform/color.h"
#include "platform/ui_align.h"

namespace platform {

enum class UiTextDirection { kAuto, kLeftToRight, kRightToLeft };

struct UiTextStyle {
  bool bold = true;
  float size = 28;     // the size it is drawn at when it fits (the largest when shrinking)
  float minSize = 18;  // shrinking to fit stops here; the text is reported clipped if it still overflows
  bool shrinkToFit = false;
  bool wrap = true;
  UiAlign alignment = UiAlign::kCenter;
  Color color = Color::Hex(0x4a2a1c);
  Color outlineColor = Color::Hex(0x4a2a1c);
  float outlineWidth = 0;  // 0: no outline (labels over pictures use one)
  float lineSpacing = 1;
  UiTextDirection direction = UiTextDirection::kAuto;  // right-to-left for Arabic
  std::string language;                                // "ja", "zh-TW": picks Han glyph forms
  bool evenDigits = false;                             // digits of one width: a ticking number holds still

  friend bool operator==(const UiTextStyle&, const UiTextStyle&) = default;
};

}  // namespace platform
