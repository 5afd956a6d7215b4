#include "shell/hindi_corrector.h"

#include <utility>

namespace kalvette {

namespace {

constexpr char32_t kShortI = 0x093F;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The tables are checked UTF-8 when baked; a truncated sequence is read byte by byte.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (i + extra >= text.size()) extra = 0;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// The short i sign is written after its consonant but drawn before it. It
// never crosses a space, and one at the start of a word stays.
void MoveShortISigns(std::u32string& text) {
  for (std::size_t j = 0; j + 1 < text.size(); ++j) {
    if (text[j + 1] == kShortI && text[j] != U' ') std::swap(text[j], text[j + 1]);
  }
}

}  // namespace

std::string HindiCorrector::Correct(std::string_view text) {
  std::string out(text);
  for (const GSUB& rule : gsub()) ReplaceAll(out, rule.source, rule.dest);
  std::u32string chars = Decode(out);
  MoveShortISigns(chars);
  return Encode(chars);
}

}  // namespace kalvette
