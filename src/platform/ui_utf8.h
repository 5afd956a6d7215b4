#pragma once
// UTF-8 helpers for text the player types: edits move by whole characters
// (code points), so a multi-byte letter is never cut in half.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The byte offset of the character after (or before) the one at pos, within [0, size].
std::size_t NextCharacter(std::string_view text, std::size_t pos);
std::size_t PreviousCharacter(std::string_view text, std::size_t pos);
std::size_t CharacterCount(std::string_view text);
// Decodes the character at pos (U+FFFD for a broken sequence) and moves pos past it.
char32_t DecodeCharacter(std::string_view text, std::size_t& pos);
// Keeps whole, valid characters only, without control characters (newlines kept when allowed).
std::string CleanTypedText(std::string_view text, bool allowNewlines);

}  // namespace platform
