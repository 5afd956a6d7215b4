#pragma once
// Private to the text files: the Pango side of laying out text. Public headers
// must not include this one.

#include <pango/pangocairo.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace platform::text_detail {

// Text work takes turns on this lock: Pango's font map is not safe to share
// between threads.
std::mutex& TextLock();

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

// Replaces invalid UTF-8 (and NUL bytes) with U+FFFD, which Pango draws as a box.
std::string ValidUtf8(std::string_view text);

// Left-to-right or right-to-left for the whole text, as the style asks or
// from its first strong letter.
PangoDirection ResolveDirection(std::string_view text, TextDirection direction);

// One layout of valid UTF-8 at a device-pixel size. wrapWidth is in device
// pixels; 0 or less leaves lines unbroken.
LayoutPtr MakeLayout(const std::string& text, const TextStyle& style, PangoDirection direction, double fontPixels,
                     double wrapWidth);

// True the first time a layout is made at this size with this weight and
// language: the shaper then searches its fonts. Called under TextLock.
bool FirstAtSize(const TextStyle& style, double fontPixels);
int SizesMet();

// Logical and ink rectangles of a layout, in device pixels.
struct LayoutBounds {
  double x = 0, y = 0, width = 0, height = 0;
};
LayoutBounds LogicalBounds(PangoLayout* layout);
LayoutBounds InkBounds(PangoLayout* layout);

// Counts glyphs and unknown glyphs, and names the fonts used, into metrics.
void SummariseGlyphs(PangoLayout* layout, TextMetrics& metrics);

// A layout chosen to fit a box, laid out and measured in reference pixels, and
// the scale it is to be drawn at and the box it was fitted to after bad values
// were replaced (0: unbounded).
struct FittedLayout {
  LayoutPtr layout;
  TextMetrics metrics;
  float pixelScale = 1, boxWidth = 0, boxHeight = 0;
};
FittedLayout FitText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, float pixelScale,
                     bool shrinkToFit, float minSize);

}  // namespace platform::text_detail
