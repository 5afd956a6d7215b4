#pragma once
// One table of texts: a text per key and language, read from a "|"-separated
// resource whose header names the language columns. It keeps the current
// language as a column, answers lookups with a fixed chain of fallbacks
// (override, the current column, the first column, single-language texts, the
// key itself) and stores the chosen name through TextLanguageStore.
//
// The game has two of them: the main table (Localization) and the store's
// server-controlled one (ServerControlLocalization), which differ only in the
// rules below.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/event.h"

namespace kalvette {

class TextTable {
 public:
  struct Rules {
    // Log "No localization data present" and "Language not found" from lookups.
    bool logLookups = true;
    // Reading the language while one is set takes the stored name again.
    bool languageFollowsStore = false;
  };
  // Gives a text resource's bytes by name ("LocalizedData", "English"), or none.
  using Loader = std::function<std::optional<std::string>(std::string_view name)>;

  explicit TextTable(Rules rules) : rules_(rules) {}

  // Back to the state of a fresh run: nothing loaded, no language.
  void Reset();
  // Replaces the resource loader (tests); an empty one restores the shipped files.
  void SetLoader(Loader loader) { loader_ = std::move(loader); }

  std::string Get(std::string_view key);
  std::string Language();
  void SetLanguage(std::string_view name);
  bool Exists(std::string_view key);
  void ReplaceKey(std::string_view key, std::string_view text);
  void ClearReplacements() { replacements_.clear(); }

  // Reads bytes as a table, replacing every row; false (nothing changes) when
  // they are not a table.
  bool LoadCsv(std::string_view bytes);

  // Called after a table is read or a language selected.
  platform::Event<> onLocalize;

  // What is loaded, for the components and for tests.
  const std::vector<std::string>& Languages() const { return languages_; }
  int LanguageIndex() const { return languageIndex_; }
  std::size_t RowCount() const { return rows_.size(); }

 private:
  std::optional<std::string> Resource(std::string_view name) const;
  bool LoadDictionary(std::string_view name);
  void SetSingleLanguage(std::string_view name, std::string bytes);
  bool SelectLanguage(std::string_view name);
  bool LoadAndSelect(std::string_view name);
  int FirstColumn(std::string_view name) const;
  void Notify();

  Rules rules_;
  Loader loader_;
  bool tableRead_ = false;  // the table resource has been read, or a single-language file loaded
  std::vector<std::string> languages_;
  std::map<std::string, std::string, std::less<>> singleLanguage_;
  std::unordered_map<std::string, std::vector<std::string>> rows_;
  std::map<std::string, std::string, std::less<>> replacements_;
  int languageIndex_ = -1;
  std::string language_;
  bool notifying_ = false;
};

}  // namespace kalvette
