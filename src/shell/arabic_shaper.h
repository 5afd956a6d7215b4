#pragma once
// Arabic texts on their way to a label. The text layer joins the letters and
// lays right-to-left lines out itself, so the text stays in the order it was
// written; what is left here is the choice of digits.

#include <string>
#include <string_view>

namespace kalvette {

enum class ArabicDigits { kKeep, kEastern };

struct ArabicShaper {
  // The text in logical order; with kEastern, 0-9 become the Eastern Arabic
  // digits, except inside "{n}" places that are still to be filled.
  static std::string Shape(std::string_view text, ArabicDigits digits = ArabicDigits::kKeep);
};

}  // namespace kalvette
