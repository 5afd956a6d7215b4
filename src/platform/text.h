#pragma once
// Shaped text turned into pixels, for labels, buttons and input fields.
//
// Sizes are in reference pixels (the 1280 x 720 screen) unless a name says
// device pixels. Text is plain UTF-8: no markup is read, so a player's name
// cannot restyle a label, and invalid bytes show as a replacement character.
// The functions may be called from any thread; they take turns on one lock.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An sRGB colour with straight (not premultiplied) alpha.
struct TextColour {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

enum class TextAlign { kLeft, kCentre, kRight };
enum class TextVerticalAlign { kTop, kMiddle, kBottom };

// kAuto takes the direction of the first letter that has one, so an Arabic
// label reads from the right and a Latin one from the left.
enum class TextDirection { kAuto, kLeftToRight, kRightToLeft };

// A ring drawn around every glyph before the fill, for text over pictures.
struct TextOutline {
  TextColour colour{0x4a, 0x2a, 0x1c, 255};
  float width = 3;  // Reference pixels outside the glyph edge.
};

// How a piece of text looks. Alignment is on screen: kLeft is the left edge
// whatever the reading direction.
struct TextStyle {
  float size = 32;  // Em size in reference pixels.
  bool bold = true;
  TextColour colour;
  std::optional<TextOutline> outline;
  TextAlign align = TextAlign::kLeft;
  TextVerticalAlign verticalAlign = TextVerticalAlign::kTop;
  bool wrap = false;      // Break lines at the box width (words first, then letters).
  float lineSpacing = 1;  // Multiple of the fonts' own line height.
  TextDirection direction = TextDirection::kAuto;
  std::string language;     // BCP 47 tag such as "ja" or "zh-TW"; picks Han glyph forms. Empty: none.
  bool evenDigits = false;  // Every digit takes the widest digit's width, so clocks and counters hold still.
};

// The laid-out text, without pixels.
struct TextMetrics {
  float textWidth = 0, textHeight = 0;  // Logical size of the laid-out text.
  float fontSize = 0;                   // Size used, after any shrinking.
  int lineCount = 0;
  int missingGlyphs = 0;                  // Characters no installed font could draw.
  bool clipped = false;                   // The text overflows the box even at the smallest size allowed.
  std::vector<std::string> fontFamilies;  // Fonts that drew the text, in order of first use.
};

// Pixels of rendered text. The image covers the text's ink, outline included,
// and is placed relative to the box, so alignment is already applied: draw it
// at box top-left + (offsetX, offsetY), logicalWidth x logicalHeight in size.
// When the text is clipped, the image is cut at the box (plus the outline).
struct TextImage : TextMetrics {
  static constexpr bool kPremultiplied = false;
  int width = 0, height = 0;                  // Device pixels.
  std::vector<std::uint8_t> pixels;           // R, G, B, A bytes, rows top down, width * 4 per row.
  float logicalWidth = 0, logicalHeight = 0;  // Image size in reference pixels.
  float offsetX = 0, offsetY = 0;             // Image top-left from the box top-left.
  float pixelScale = 1;                       // Device pixels per reference pixel.
};

// A box side of 0 or less is unbounded: the text takes the room it needs and
// cannot wrap or be clipped along it. With shrinkToFit the size drops in steps
// of one pixel, from style.size towards minSize, until the text fits the box.
// pixelScale renders at size x scale, for sharp text on dense screens.
TextImage RenderText(std::string_view text, const TextStyle& style, float boxWidth = 0, float boxHeight = 0,
                     float pixelScale = 1, bool shrinkToFit = false, float minSize = 18);

// The same layout as RenderText, for placing things without drawing.
TextMetrics MeasureText(std::string_view text, const TextStyle& style, float boxWidth = 0, float boxHeight = 0,
                        float pixelScale = 1, bool shrinkToFit = false, float minSize = 18);

// Where the caret stands before the character at byteIndex in one unwrapped
// line, in reference pixels from the text's left edge. In right-to-left text
// the first character's caret is at the right end.
float CaretX(std::string_view text, const TextStyle& style, std::size_t byteIndex);

// How many font sizes, each with its weight and language, text has been laid
// out at so far. The first layout at a size costs the shaper a font search of
// a few milliseconds (more on a busy machine), which a frame in play should
// not spend: a screen shown in play lays its labels out ahead.
int TextSizesMet();

// True when the shaper forms Devanagari conjuncts and vowel signs, so Hindi
// can be shown as text rather than from pictures.
bool CanShapeDevanagari();

// Writes the image as a PNG, for screenshots and tests. False (and a logged
// warning) when the file cannot be written.
bool SaveTextImagePng(const TextImage& image, const std::string& path);

}  // namespace platform
