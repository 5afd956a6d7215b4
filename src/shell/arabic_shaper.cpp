#include "shell/arabic_shaper.h"

namespace kalvette {

namespace {
// U+0660 ARABIC-INDIC DIGIT ZERO, then one code point per digit.
constexpr char kEasternZero[] = "\xD9\xA0";
}  // namespace

std::string ArabicShaper::Shape(std::string_view text, ArabicDigits digits) {
  if (digits == ArabicDigits::kKeep) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  bool inPlace = false;
  for (char ch : text) {
    if (ch == '{') inPlace = true;
    if (ch == '}') inPlace = false;
    if (ch >= '0' && ch <= '9' && !inPlace) {
      out += kEasternZero[0];
      out += static_cast<char>(kEasternZero[1] + (ch - '0'));
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace kalvette
