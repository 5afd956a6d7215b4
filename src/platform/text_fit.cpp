// Choosing the font size at which text fits its box.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/frame_notes.h"
#include "platform/text_pango.h"

namespace platform::text_detail {
namespace {

// Layout lengths come in 1/1024 pixel units; a box exactly as wide as its text must still count as a fit.
constexpr float kSlack = 0.01f;
constexpr float kLargestSize = 1000, kLargestScale = 16;

struct Attempt {
  LayoutPtr layout;
  TextMetrics metrics;
  bool fits = false;
};

struct FitRequest {
  const std::string& text;
  const TextStyle& style;
  PangoDirection direction;
  float boxWidth, boxHeight;

  // Laid out at the reference size whatever the pixel scale: the picture is
  // drawn scaled (see RenderText). Each new font size costs Pango a font
  // search of a millisecond or more, and a label that grows in, as a popup
  // does, would otherwise meet a new size in every frame.
  Attempt At(float size) const {
    const double wrapWidth = style.wrap && boxWidth > 0 ? boxWidth : 0;
    const bool first = FirstAtSize(style, size);
    const auto from = std::chrono::steady_clock::now();
    Attempt attempt{MakeLayout(text, style, direction, size, wrapWidth)};
    const LayoutBounds logical = LogicalBounds(attempt.layout.get());  // the fonts are searched here
    if (first)
      FrameNotes::Note(FrameWork::fontSizeMet, text,
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
    TextMetrics& m = attempt.metrics;
    m.textWidth = static_cast<float>(logical.width);
    m.textHeight = static_cast<float>(logical.height);
    m.fontSize = size;
    m.lineCount = pango_layout_get_line_count(attempt.layout.get());
    attempt.fits =
        (boxWidth <= 0 || m.textWidth <= boxWidth + kSlack) && (boxHeight <= 0 || m.textHeight <= boxHeight + kSlack);
    return attempt;
  }
};

// Sizes step down one pixel at a time from the style's size and stop at the
// smallest allowed. Wrapping makes fit nearly monotonic in size, so a binary
// search over the steps finds the largest that fits.
Attempt Shrink(const FitRequest& request, float size, float minSize) {
  Attempt smallest = request.At(minSize);
  if (!smallest.fits) return smallest;
  const int steps = static_cast<int>(std::ceil(size - minSize));
  int failing = 0, fitting = steps;
  Attempt best = std::move(smallest);
  while (fitting - failing > 1) {
    const int middle = (failing + fitting) / 2;
    Attempt attempt = request.At(std::max(size - static_cast<float>(middle), minSize));
    if (attempt.fits) {
      fitting = middle;
      best = std::move(attempt);
    } else {
      failing = middle;
    }
  }
  return best;
}

// A line that does not wrap grows with its size, near enough in proportion:
// the size that fits is guessed from the line's extent at the style's size,
// and two layouts settle it (the guess fits, a size larger does not), where
// the search above lays out five or six sizes, each one a font search for
// Pango, a millisecond or more on a result screen's first frame. The answer
// is the one the search finds; when the guess is wrong the search runs.
std::optional<Attempt> ShrinkLineByGuess(const FitRequest& request, float size, float minSize,
                                         const TextMetrics& atSize) {
  if (request.style.wrap && request.boxWidth > 0) return std::nullopt;
  float ratio = 1;
  if (request.boxWidth > 0 && atSize.textWidth > 0) ratio = std::min(ratio, request.boxWidth / atSize.textWidth);
  if (request.boxHeight > 0 && atSize.textHeight > 0) ratio = std::min(ratio, request.boxHeight / atSize.textHeight);
  const int steps = static_cast<int>(std::ceil(size - minSize));
  const int step = std::clamp(static_cast<int>(std::ceil(size - size * ratio - 1e-3f)), 1, steps);
  Attempt guess = request.At(std::max(size - static_cast<float>(step), minSize));
  if (!guess.fits) return std::nullopt;
  if (step == 1) return guess;  // the style's own size does not fit
  if (request.At(size - static_cast<float>(step - 1)).fits) return std::nullopt;
  return guess;
}

// A last line far shorter than the others reads as a word left behind ("You can
// do" over "it!"). The text is wrapped narrower while it keeps its number of
// lines, which evens the lines out; its height, and so its fit, stay the same.
constexpr float kShortLastLine = 0.3f;
constexpr int kBalanceSteps = 6;

float LineWidth(PangoLayout* layout, int index) {
  PangoRectangle logical;
  pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, index), nullptr, &logical);
  return static_cast<float>(logical.width) / PANGO_SCALE;
}

void Balance(const FitRequest& request, Attempt& best) {
  const int lines = best.metrics.lineCount;
  if (!request.style.wrap || request.boxWidth <= 0 || lines < 2 || !best.fits) return;
  if (LineWidth(best.layout.get(), lines - 1) >= kShortLastLine * best.metrics.textWidth) return;
  float keeps = request.boxWidth, breaks = request.boxWidth / 2;
  for (int i = 0; i < kBalanceSteps; ++i) {
    const float middle = (keeps + breaks) / 2;
    const FitRequest narrower{request.text, request.style, request.direction, middle, request.boxHeight};
    if (narrower.At(best.metrics.fontSize).metrics.lineCount == lines) {
      keeps = middle;
    } else {
      breaks = middle;
    }
  }
  if (keeps >= request.boxWidth) return;
  const FitRequest narrower{request.text, request.style, request.direction, keeps, request.boxHeight};
  Attempt balanced = narrower.At(best.metrics.fontSize);
  if (balanced.fits && balanced.metrics.lineCount == lines) best = std::move(balanced);
}

}  // namespace

FittedLayout FitText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, float pixelScale,
                     bool shrinkToFit, float minSize) {
  const std::string valid = ValidUtf8(text);
  // Bad numbers from data draw something plausible rather than nothing, or overflow Pango's units.
  const float size = std::isfinite(style.size) ? std::clamp(style.size, 1.0f, kLargestSize) : kLargestSize;
  const float smallest = std::isfinite(minSize) ? std::clamp(minSize, 1.0f, size) : size;
  const float scale = std::isfinite(pixelScale) && pixelScale > 0 ? std::min(pixelScale, kLargestScale) : 1.0f;
  const float width = std::isfinite(boxWidth) ? boxWidth : 0, height = std::isfinite(boxHeight) ? boxHeight : 0;
  const FitRequest request{valid, style, ResolveDirection(valid, style.direction), width, height};
  Attempt best = request.At(size);
  if (!best.fits && shrinkToFit && smallest < size) {
    std::optional<Attempt> guessed = ShrinkLineByGuess(request, size, smallest, best.metrics);
    best = guessed ? std::move(*guessed) : Shrink(request, size, smallest);
  }
  Balance(request, best);
  best.metrics.clipped = !best.fits;
  SummariseGlyphs(best.layout.get(), best.metrics);
  return {std::move(best.layout), std::move(best.metrics), scale, std::max(width, 0.0f), std::max(height, 0.0f)};
}

}  // namespace platform::text_detail
