#pragma once
// The game's texts: every text on screen is looked up here by key, in the
// chosen language. The table is read from the shipped "LocalizedData" on first
// use and kept for the run; switching languages only moves to another column.
//
// A key without a row gives the key itself; an empty cell gives the text of
// the table's first language column. While Hindi is chosen and the text layer
// cannot shape Devanagari, every text passes the glyph correction on its way
// out (never stored corrected).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/text_table.h"

namespace kalvette {

class Localization {
 public:
  static std::string Get(std::string_view key);
  static std::string Localize(std::string_view key) { return Get(key); }

  // The current language name; the first read loads and selects the stored
  // one (default "English").
  static std::string language();
  // Makes the name current and selects its column; the same name does nothing.
  static void SetLanguage(std::string_view name);

  // "prefix<c>key,<c>marker": the prefix, the marker, a space and the key's text.
  static std::string LocalizeAndReplaceVal(std::string_view value);
  // The key's text with every occurrence of token replaced (case-sensitive).
  static std::string ReplaceLocalize(std::string_view key, std::string_view token, std::string_view replacement);
  // The key's text as a format with numbered places {0}, {1}, ...
  static std::string Format(std::string_view key, const std::vector<std::string>& values);

  static bool Exists(std::string_view key);
  // An override text for a key (an empty text removes it).
  static void ReplaceKey(std::string_view key, std::string_view text) { Table().ReplaceKey(key, text); }
  static void ClearReplacements() { Table().ClearReplacements(); }
  static bool isActive() { return true; }

  static platform::Event<>& onLocalize() { return Table().onLocalize; }

  // Whether the text layer forms Devanagari itself; tests put in their own.
  static void SetDevanagariShaping(std::function<bool()> canShape);

  static TextTable& Table();

 private:
  static std::string Corrected(std::string text);
};

}  // namespace kalvette
