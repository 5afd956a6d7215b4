// Text fits the box it is given, outlines ring the fill, and bad input still
// gives a picture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace platform {
namespace {

constexpr const char* kSentence = "Serve the pasta while it is hot, and the customers will tip in gold coins.";

struct FitCase {
  const char* name;
  const char* text;
  bool wrap;
  float boxWidth, boxHeight;
  bool shrink;
  bool expectShrunk, expectClipped;
};

const FitCase kFitCases[] = {
    {"WrapsAtFullSize", kSentence, true, 420, 400, false, false, false},
    {"ShrinksOneLine", "Kalvette — Pasta!", false, 200, 60, true, true, false},
    {"WrapsAndShrinks", kSentence, true, 300, 120, true, true, false},
    {"TooLongForATinyBox", kSentence, true, 60, 30, true, true, true},
    {"OverflowsWithoutShrink", kSentence, false, 200, 60, false, false, true},
};

// A box that leaves one short word alone on the last line gets its lines
// evened out instead, keeping the same number of lines.
TEST(TextFit, NoShortWordIsLeftAloneOnTheLastLine) {
  TextStyle style;
  style.size = 32;
  style.wrap = true;
  style.align = TextAlign::kCentre;
  const float firstLine = MeasureText("Happy customers pay more. You can do", style).textWidth;
  const TextMetrics m = MeasureText("Happy customers pay more. You can do it!", style, firstLine + 4, 0);
  EXPECT_EQ(m.lineCount, 2);
  EXPECT_FALSE(m.clipped);
  EXPECT_LT(m.textWidth, 0.8f * firstLine) << "the last line still holds one word";
  // A last line of fair length is left as the box wraps it.
  const TextMetrics fair = MeasureText(kSentence, style, 700, 0);
  EXPECT_GT(fair.textWidth, 0.8f * 700);
}

TEST(TextFit, TextFitsItsBoxOrSaysItIsClipped) {
  constexpr float kSize = 48, kMin = 18;
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.name);
    TextStyle style;
    style.size = kSize;
    style.wrap = c.wrap;
    style.align = TextAlign::kCentre;
    style.verticalAlign = TextVerticalAlign::kMiddle;
    const TextMetrics m = MeasureText(c.text, style, c.boxWidth, c.boxHeight, 1, c.shrink, kMin);
    EXPECT_EQ(m.clipped, c.expectClipped);
    EXPECT_EQ(m.fontSize < kSize, c.expectShrunk) << m.fontSize;
    if (c.wrap && !c.expectClipped) EXPECT_GT(m.lineCount, 1);
    if (c.expectClipped && c.shrink) EXPECT_EQ(m.fontSize, kMin);
    if (!c.expectClipped) {
      EXPECT_LE(m.textWidth, c.boxWidth);
      EXPECT_LE(m.textHeight, c.boxHeight);
    }
    if (c.expectShrunk && !c.expectClipped) {  // The largest step that fits: one pixel more does not.
      style.size = m.fontSize + 1;
      EXPECT_TRUE(MeasureText(c.text, style, c.boxWidth, c.boxHeight).clipped);
    }

    // The image agrees with the measure and stays on the box, antialiasing and ink overhang aside.
    style.size = kSize;
    const TextImage image = RenderText(c.text, style, c.boxWidth, c.boxHeight, 1, c.shrink, kMin);
    constexpr float kEdge = 3;
    EXPECT_EQ(image.fontSize, m.fontSize);
    EXPECT_EQ(image.clipped, m.clipped);
    EXPECT_GE(image.offsetX, -kEdge);
    EXPECT_GE(image.offsetY, -kEdge);
    EXPECT_LE(image.offsetX + image.logicalWidth, c.boxWidth + kEdge);
    EXPECT_LE(image.offsetY + image.logicalHeight, c.boxHeight + kEdge);
  }
}

struct Pixel {
  std::uint8_t r, g, b, a;
  bool Is(TextColour c) const {
    return a > 200 && std::abs(r - c.r) < 24 && std::abs(g - c.g) < 24 && std::abs(b - c.b) < 24;
  }
};

Pixel At(const TextImage& image, int x, int y) {
  const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(TextOutline, RingsTheFillOnBothSides) {
  TextStyle style;
  style.size = 96;
  style.colour = {255, 255, 255, 255};
  style.outline = TextOutline{{0x4a, 0x2a, 0x1c, 255}, 4};
  const TextImage image = RenderText("I", style);
  ASSERT_GT(image.width, 0);
  // Across the middle of the stem: clear, outline, fill, outline, clear.
  const int y = image.height / 2;
  std::string seen;
  for (int x = 0; x < image.width; ++x) {
    const Pixel p = At(image, x, y);
    const char kind = p.a == 0 ? '.' : p.Is(style.outline->colour) ? 'o' : p.Is(style.colour) ? 'f' : '~';
    if (kind != '~' && (seen.empty() || seen.back() != kind)) seen += kind;
  }
  EXPECT_EQ(seen, ".ofo.");
  // Clear pixels carry the edge colour, so a filtered texture has no dark fringe.
  const Pixel corner = At(image, 0, 0);
  EXPECT_EQ(corner.a, 0);
  EXPECT_EQ(corner.r, style.outline->colour.r);
}

TEST(TextScale, DenseScreensGetMorePixelsForTheSameLayout) {
  TextStyle style;
  style.wrap = true;
  const TextImage one = RenderText(kSentence, style, 300, 0, 1), two = RenderText(kSentence, style, 300, 0, 2);
  EXPECT_EQ(one.lineCount, two.lineCount);
  EXPECT_NEAR(two.textWidth, one.textWidth, 0.5f);
  // The image rounds out to whole device pixels on each side.
  EXPECT_NEAR(two.logicalWidth, one.logicalWidth, 2.0f);
  EXPECT_NEAR(two.logicalHeight, one.logicalHeight, 2.0f);
  EXPECT_NEAR(two.width, 2 * one.width, 4);
}

// A ticking clock: with even digits every reading takes the same room and the
// colon stands still; the face's own digits differ, so without it they move.
TEST(TextEvenDigits, AClockHoldsItsWidthAndColonAsItTicks) {
  TextStyle even;
  even.evenDigits = true;
  const char* readings[] = {"01:54", "01:11", "00:00", "04:47", "10:08"};
  const float width = MeasureText(readings[0], even).textWidth, colon = CaretX(readings[0], even, 2);
  for (const char* reading : readings) {
    SCOPED_TRACE(reading);
    EXPECT_NEAR(MeasureText(reading, even).textWidth, width, 0.01f);
    EXPECT_NEAR(CaretX(reading, even, 2), colon, 0.01f);
  }
  const TextStyle plain;
  EXPECT_GT(MeasureText("04:44", plain).textWidth - MeasureText("01:11", plain).textWidth, 2.0f);
  // Letters keep their own widths.
  EXPECT_NEAR(MeasureText("Pasta", even).textWidth, MeasureText("Pasta", plain).textWidth, 0.01f);
}

// The ink of each digit of a rendered number, left to right: first and last inked column.
std::vector<std::pair<int, int>> DigitInk(const TextImage& image) {
  std::vector<std::pair<int, int>> spans;
  bool inside = false;
  for (int x = 0; x < image.width; ++x) {
    bool inked = false;
    for (int y = 0; y < image.height && !inked; ++y) inked = At(image, x, y).a > 40;
    if (inked && !inside) spans.push_back({x, x});
    if (inked) spans.back().second = x;
    inside = inked;
  }
  return spans;
}

// A number with even digits reads as evenly spaced: each digit's ink stands in the middle of its
// cell, so the ink centres are one cell apart whatever the digits. Centred by their advances instead,
// the face's narrow "1" sat two pixels left of its place and "1041" gapped.
TEST(TextEvenDigits, TheInkOfEachDigitStandsInTheMiddleOfItsCell) {
  for (bool bold : {false, true}) {
    for (float size : {28.f, 48.f}) {
      SCOPED_TRACE(std::string(bold ? "bold " : "regular ") + std::to_string(static_cast<int>(size)));
      TextStyle even;
      even.evenDigits = true;
      even.bold = bold;
      even.size = size;
      const float cell = MeasureText("0000", even).textWidth / 4;
      for (const char* number : {"1354", "1041", "7474", "9080", "2611"}) {
        SCOPED_TRACE(number);
        const auto spans = DigitInk(RenderText(number, even));
        ASSERT_EQ(spans.size(), 4u);
        for (std::size_t i = 1; i < spans.size(); ++i) {
          const float step = (spans[i].first + spans[i].second - spans[i - 1].first - spans[i - 1].second) / 2.0f;
          EXPECT_NEAR(step, cell, 1.0f) << "between digits " << i - 1 << " and " << i;
        }
      }
    }
  }
}

TEST(TextInput, BadTextStillDrawsAndCountsWhatIsMissing) {
  struct Case {
    const char* name;
    std::string_view text;
    int missing;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"Unassigned code point", "Pasta \u0378!"sv, 1},
      {"Broken UTF-8 and a NUL", "Pa\xffsta\0 <b>hot</b>"sv, 0},
      {"Empty", ""sv, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextImage image = RenderText(c.text, TextStyle{});
    EXPECT_EQ(image.missingGlyphs, c.missing);
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 4);
    if (!c.text.empty()) EXPECT_GT(image.textWidth, 20);
  }
  // Markup is not read: the tags are drawn as letters and take room.
  EXPECT_GT(MeasureText("<b>hot</b>", TextStyle{}).textWidth, MeasureText("hot", TextStyle{}).textWidth * 2);
}

}  // namespace
}  // namespace platform
