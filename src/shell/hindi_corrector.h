#pragma once
// Rewrites a Hindi text into the glyph codes of the game's Devanagari font,
// for a text layer that draws one glyph per character: consonant clusters and
// vowel-sign combinations become single glyphs in the font's private-use
// area, and each remaining short i sign moves in front of the letter it
// follows. Used only when the text layer cannot shape Devanagari itself.
//
// Correcting twice moves the short i signs again, so a text is corrected once,
// from its stored form.

#include <span>
#include <string>
#include <string_view>

namespace kalvette {

class HindiCorrector {
 public:
  struct GSUB {
    std::string_view source;
    std::string_view dest;
  };

  static std::string Correct(std::string_view text);

  // The substitutions, in the order they are applied.
  static std::span<const GSUB> gsub();
};

}  // namespace kalvette
