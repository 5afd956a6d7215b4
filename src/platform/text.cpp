// Measuring text, caret positions and what the shaper can do.
#include "platform/text.h"

#include <cstring>

#include "platform/text_pango.h"

namespace platform {

TextMetrics MeasureText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                        float pixelScale, bool shrinkToFit, float minSize) {
  std::lock_guard lock(text_detail::TextLock());
  return text_detail::FitText(text, style, boxWidth, boxHeight, pixelScale, shrinkToFit, minSize).metrics;
}

float CaretX(std::string_view text, const TextStyle& style, std::size_t byteIndex) {
  std::lock_guard lock(text_detail::TextLock());
  text_detail::FittedLayout fitted = text_detail::FitText(text, style, 0, 0, 1, false, style.size);
  const char* chars = pango_layout_get_text(fitted.layout.get());
  std::size_t index = std::min(byteIndex, std::strlen(chars));
  while (index > 0 && (static_cast<unsigned char>(chars[index]) & 0xc0) == 0x80) --index;  // Start of a character.
  PangoRectangle caret;
  pango_layout_index_to_pos(fitted.layout.get(), static_cast<int>(index), &caret);
  // Laid out unwrapped, the text's left edge is the layout's.
  return static_cast<float>(caret.x) / PANGO_SCALE -
         static_cast<float>(text_detail::LogicalBounds(fitted.layout.get()).x);
}

int TextSizesMet() {
  std::lock_guard lock(text_detail::TextLock());
  return text_detail::SizesMet();
}

bool CanShapeDevanagari() {
  // "kssi": ka, virama, ssa and the vowel sign i. A shaper that knows the script
  // joins the first three into one conjunct and reorders the sign before it.
  static const bool canShape = [] {
    constexpr std::string_view kConjunct = "\u0915\u094d\u0937\u093f";
    constexpr int kCodePoints = 4;
    std::lock_guard lock(text_detail::TextLock());
    TextStyle style;
    style.language = "hi";
    text_detail::FittedLayout fitted = text_detail::FitText(kConjunct, style, 0, 0, 1, false, style.size);
    PangoLayoutIter* iter = pango_layout_get_iter(fitted.layout.get());
    int glyphs = 0;
    do {
      if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter)) glyphs += run->glyphs->num_glyphs;
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return fitted.metrics.missingGlyphs == 0 && glyphs > 0 && glyphs < kCodePoints;
  }();
  return canShape;
}

}  // namespace platform
