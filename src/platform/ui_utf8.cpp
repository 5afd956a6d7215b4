/*
 * Steps through, counts and filters UTF-8, with one strict validator behind decoding and cleaning.
 * A broken sequence is passed one byte at a time, so a forward scan moves on whatever the input
 * holds.
 */
#include "platform/ui_utf8.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at pos, or 0 when it is broken (overlong, surrogate, cut short).
std::size_t SequenceLength(std::string_view s, std::size_t pos, char32_t& cp) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
  unsigned char lead = b(0);
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || pos + n > s.size()) return 0;
  static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  cp = lead & kLeadMask[n];
  for (std::size_t i = 1; i < n; ++i) {
    if (!Continuation(b(i))) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // The smallest code point each length may carry, which rejects overlong forms: C0 80 decodes to
  // 0 in two bytes, below 0x80, so it is broken.
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

// The caller must keep pos below text.size(): the lead byte is read before any bound is checked.
char32_t DecodeCharacter(std::string_view text, std::size_t& pos) {
  char32_t cp = 0;
  std::size_t n = SequenceLength(text, pos, cp);
  pos += n ? n : 1;
  return n ? cp : kReplacement;
}

std::size_t NextCharacter(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  DecodeCharacter(text, pos);
  return pos;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t pos) {
  if (pos > text.size()) pos = text.size();
  if (pos == 0) return 0;
  // Backs over at most three continuation bytes, without validating: from the end of E2 82 AC, p
  // goes 2, 1, 0.
  std::size_t p = pos - 1;
  while (p > 0 && pos - p < 4 && Continuation(static_cast<unsigned char>(text[p]))) --p;
  return p;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) DecodeCharacter(text, pos);
  return count;
}

std::string CleanTypedText(std::string_view text, bool allowNewlines) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t start = pos;
    char32_t cp = 0;
    std::size_t n = SequenceLength(text, pos, cp);
    pos += n ? n : 1;
    if (n == 0) continue;
    bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
    if (control && !(allowNewlines && cp == '\n')) continue;
    out.append(text.substr(start, n));
  }
  return out;
}

}  // namespace platform
