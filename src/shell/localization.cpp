/*
 * Looks texts up in one shared table and passes them through the Hindi correction on the way out.
 * The replacing and formatting methods all start from Get, so they work on text that is already
 * corrected.
 */
#include "shell/localization.h"

#include "platform/inspect.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/log.h"
#include "platform/split.h"
#include "platform/text.h"
#include "shell/hindi_corrector.h"
#include "shell/localization_languages.h"
#include "shell/plural_text.h"
#include "shell/text_language_store.h"

namespace kalvette {

namespace {

std::function<bool()>& DevanagariShaping() {
  static std::function<bool()> canShape = platform::CanShapeDevanagari;
  return canShape;
}

using platform::Split;

}  // namespace

TextTable& Localization::Table() {
  static TextTable table({.logLookups = true, .languageFollowsStore = false});
  return table;
}

void Localization::SetDevanagariShaping(std::function<bool()> canShape) {
  // An empty function would throw when Corrected calls it, so passing one restores the platform's
  // own check.
  DevanagariShaping() = canShape ? std::move(canShape) : std::function<bool()>(platform::CanShapeDevanagari);
}

std::string Localization::Corrected(std::string text) {
  // The stored language decides here, not the table's current one, and the shaping check is only
  // asked for Hindi.
  if (TextLanguageStore::Chosen() != "Hindi" || DevanagariShaping()()) return text;
  return HindiCorrector::Correct(text);
}

std::string Localization::Get(std::string_view key) {
  if (key.empty()) return {};
  // A key with no row shows the key itself; the screen pictures flag it.
  if (!Exists(key)) platform::inspect::ReportProblem(fmt::format("text key \"{}\" has no row", key));
  return Corrected(Table().Get(key));
}

std::string Localization::language() { return Table().Language(); }

void Localization::SetLanguage(std::string_view name) { Table().SetLanguage(name); }

std::string Localization::LocalizeAndReplaceVal(std::string_view value) {
  std::vector<std::string_view> parts = Split(value, ',');
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return std::string(value);
  std::string_view marker = parts[1];
  // Only the marker's first character splits, but the whole marker is printed. "Reach#level,#"
  // gives the pieces "Reach" and "level", and so "Reach# " followed by the text of "level".
  std::vector<std::string_view> pieces = Split(parts[0], marker.front());
  // Without a key after the split character there is nothing to look up.
  if (pieces.size() < 2) return std::string(value);
  return fmt::format("{}{} {}", pieces[0], marker, Get(pieces[1]));
}

std::string Localization::ReplaceLocalize(std::string_view key, std::string_view token, std::string_view replacement) {
  std::string text = Get(key);
  if (token.empty()) return text;
  // The search goes on behind the inserted text, so a replacement that contains the token cannot
  // loop: "x" to "xx" turns "axb" into "axxb".
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size())) {
    text.replace(at, token.size(), replacement);
  }
  return text;
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& values) {
  // Plural forms are chosen while the numbered places are still unfilled, with the values passed
  // alongside.
  std::string text = ChoosePluralForms(Get(key), values, LanguageCode(language()));
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const std::string& v : values) args.push_back(v);
  // A place without a value, such as {1} with one value, throws. The player then sees the text
  // with its places unfilled.
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& e) {
    platform::LogWarning("The text of '{}' is not a format for {} values: {}", key, values.size(), e.what());
    return text;
  }
}

bool Localization::Exists(std::string_view key) { return Table().Exists(key); }

}  // namespace kalvette
