/*
 * Finds texts by key, either in a table with one column per language or in the texts of a single
 * language. Data is loaded on first use: LoadDictionary tries the table and then a file named
 * after the language, and a successful load tells the listeners through Notify. A languageIndex_
 * of -1 means the column is not known yet, and Get works it out from the language name. Loading a
 * single language or selecting a column also writes the name to TextLanguageStore.
 */
#include "shell/text_table.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "shell/text_byte_reader.h"
#include "shell/text_language_store.h"

namespace kalvette {

namespace {
constexpr std::string_view kTableResource = "LocalizedData";
constexpr std::string_view kDefaultLanguage = "English";
}  // namespace

// Leaves the loader, the rules, the listeners and the stored language as they are; the next lookup
// loads the data again.
void TextTable::Reset() {
  tableRead_ = false;
  languages_.clear();
  singleLanguage_.clear();
  rows_.clear();
  replacements_.clear();
  languageIndex_ = -1;
  language_.clear();
  notifying_ = false;
}

std::optional<std::string> TextTable::Resource(std::string_view name) const {
  if (loader_) return loader_(name);
  return platform::Resources::ReadText("text/" + std::string(name) + ".txt");
}

bool TextTable::LoadCsv(std::string_view bytes) {
  ByteReader reader{std::string(bytes)};
  std::optional<std::vector<std::string>> header = reader.ReadCsv();
  // The first header cell heads the key column, so a table needs at least one more. Failing here
  // changes nothing that was loaded before.
  if (!header || header->size() < 2) return false;
  header->erase(header->begin());
  // With no current language the stored name must be read below, even though LoadDictionary has
  // already set the flag.
  if (language_.empty()) tableRead_ = false;
  rows_.clear();
  languages_ = std::move(*header);
  if (!tableRead_) {
    language_ = TextLanguageStore::Stored(languages_.front());
    tableRead_ = true;
  }
  for (int i = static_cast<int>(languages_.size()) - 1; i >= 0; --i) {
    if (languages_[i] == language_) {
      languageIndex_ = i;
      break;
    }
  }
  while (std::optional<std::vector<std::string>> row = reader.ReadCsv()) {
    if (row->empty()) break;
    if (row->size() < 2 || row->front().empty()) continue;
    // Each row gets exactly one text per language. With three languages a row of key and one text
    // leaves two empty, and cells past the last language are dropped.
    std::vector<std::string> texts(languages_.size());
    for (std::size_t i = 1; i < row->size() && i <= texts.size(); ++i) texts[i - 1] = std::move((*row)[i]);
    auto [at, added] = rows_.try_emplace(row->front(), std::move(texts));
    if (!added) {
      platform::LogWarning("Localization key '{}' is already present", row->front());
      // try_emplace does not move from texts when the key exists, so they are still whole here.
      // The later row wins.
      at->second = std::move(texts);
    }
  }
  Notify();
  return true;
}

bool TextTable::LoadDictionary(std::string_view name) {
  std::optional<std::string> bytes;
  if (!tableRead_) {
    bytes = Resource(kTableResource);
    // Set even when the table is missing, so later calls go straight to the single-language file.
    tableRead_ = true;
    if (!bytes && rules_.logLookups) platform::LogWarning("The text table '{}' is missing", kTableResource);
  }
  if (bytes && LoadCsv(*bytes)) return true;
  if (bytes && rules_.logLookups)
    platform::LogWarning("The text table '{}' is not a table; trying a single-language file", kTableResource);
  std::string language(name.empty() ? std::string_view(language_) : name);
  if (language.empty()) return false;
  std::optional<std::string> own = Resource(language);
  // Bytes that were no table are read as "key = value" lines when the language has no file of its
  // own.
  if (!own) own = std::move(bytes);
  if (!own) return false;
  SetSingleLanguage(language, std::move(*own));
  return true;
}

void TextTable::SetSingleLanguage(std::string_view name, std::string bytes) {
  ByteReader reader{std::move(bytes)};
  std::map<std::string, std::string> texts = reader.ReadDictionary();
  language_ = name;
  TextLanguageStore::Store(name);
  singleLanguage_ = {texts.begin(), texts.end()};
  tableRead_ = true;
  // The next Get looks the column up again; with this name alone in languages_, that is 0.
  languageIndex_ = -1;
  languages_ = {std::string(name)};
  Notify();
}

int TextTable::FirstColumn(std::string_view name) const {
  for (std::size_t i = 0; i < languages_.size(); ++i) {
    if (languages_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool TextTable::SelectLanguage(std::string_view name) {
  // Cleared before the checks, so after a failed choice Get searches for the column again.
  languageIndex_ = -1;
  if (rows_.empty()) return false;
  int column = FirstColumn(name);
  if (column < 0) return false;
  singleLanguage_.clear();
  languageIndex_ = column;
  language_ = name;
  TextLanguageStore::Store(name);
  Notify();
  return true;
}

bool TextTable::LoadAndSelect(std::string_view name) {
  if (!name.empty()) {
    if (rows_.empty() && !LoadDictionary(name)) return false;
    if (SelectLanguage(name)) return true;
  }
  // Single-language texts have no column to select, so having them counts as success. This also
  // returns before an empty name can delete the stored choice.
  if (!singleLanguage_.empty()) return true;
  if (name.empty()) TextLanguageStore::Forget();
  // A name without a column keeps the rows: lookups fall back to the first
  // column rather than showing bare keys for the rest of the run.
  if (!rows_.empty()) {
    languageIndex_ = -1;
    return false;
  }
  singleLanguage_.clear();
  rows_.clear();
  return false;
}

std::string TextTable::Language() {
  if (language_.empty()) {
    language_ = TextLanguageStore::Stored(kDefaultLanguage);
    // LoadAndSelect takes a view and may assign language_ on its way, so it is given a copy.
    std::string name = language_;
    LoadAndSelect(name);
  } else if (rules_.languageFollowsStore) {
    language_ = TextLanguageStore::Stored("");
  }
  return language_;
}

void TextTable::SetLanguage(std::string_view name) {
  if (name == language_) return;
  // Kept even if the selection fails. With rows loaded but no such column, Get then falls back to
  // the first one.
  language_ = name;
  std::string copy(name);
  LoadAndSelect(copy);
}

// Replacements win over rows, and rows over single-language texts; a key found nowhere comes back
// unchanged. With no languages loaded the result is empty, even for a replaced key.
std::string TextTable::Get(std::string_view key) {
  if (key.empty()) return {};
  if (!tableRead_) LoadDictionary(TextLanguageStore::Stored(kDefaultLanguage));
  if (languages_.empty()) {
    if (rules_.logLookups) platform::LogError("No localization data present");
    return {};
  }
  // Called before the index is tested, because it may load data and set the column.
  std::string language = Language();
  if (languageIndex_ == -1) languageIndex_ = FirstColumn(language);
  if (languageIndex_ == -1) {
    languageIndex_ = 0;
    language_ = languages_.front();
    if (rules_.logLookups) platform::LogWarning("Language not found: {}", language);
  }
  std::string wanted(key);
  if (auto it = replacements_.find(wanted); it != replacements_.end()) return it->second;
  if (auto it = rows_.find(wanted); it != rows_.end()) {
    const std::vector<std::string>& texts = it->second;
    std::size_t column = static_cast<std::size_t>(languageIndex_);
    // An empty cell shows the first column's text instead: with "Play" in the first column and
    // nothing in the chosen one, the result is "Play".
    if (column < texts.size() && !texts[column].empty()) return texts[column];
    return texts.empty() ? std::string() : texts.front();
  }
  if (auto it = singleLanguage_.find(wanted); it != singleLanguage_.end()) return it->second;
  return wanted;
}

// Also true when only the key followed by " Mobile" is present. Replacements do not count.
bool TextTable::Exists(std::string_view key) {
  if (!tableRead_) SetLanguage(TextLanguageStore::Stored(kDefaultLanguage));
  std::string mobile = std::string(key) + " Mobile";
  for (const std::string& k : {std::string(key), mobile}) {
    if (rows_.contains(k) || singleLanguage_.contains(k)) return true;
  }
  return false;
}

void TextTable::ReplaceKey(std::string_view key, std::string_view text) {
  // An empty text takes the replacement away, so a key cannot be replaced by nothing.
  if (text.empty()) {
    if (auto it = replacements_.find(key); it != replacements_.end()) replacements_.erase(it);
  } else {
    replacements_[std::string(key)] = text;
  }
}

void TextTable::Notify() {
  // A listener may call back into the table and cause another load; the flag drops that nested
  // notice instead of recursing.
  if (notifying_ || onLocalize.Empty()) return;
  notifying_ = true;
  onLocalize.Raise();
  notifying_ = false;
}

}  // namespace kalvette
