#pragma once
// The thirteen languages the game can be played in, in the order of the
// settings screen's list. The text tables name their columns with these names.

#include <array>
#include <optional>
#include <string_view>

namespace kalvette {

enum class Languages : int {
  kEnglish,
  kChinese,
  kGerman,
  kSpanish,
  kFrench,
  kIndonesian,
  kItalian,
  kJapanese,
  kKorean,
  kPortuguese,
  kRussian,
  kArabic,
  kHindi,
};

inline constexpr std::array<std::string_view, 13> kLanguageNames = {
    "English",  "Chinese", "German",     "Spanish", "French", "Indonesian", "Italian",
    "Japanese", "Korean",  "Portuguese", "Russian", "Arabic", "Hindi",
};

// The same languages by their standard codes, which the plural rules go by.
inline constexpr std::array<std::string_view, 13> kLanguageCodes = {
    "en", "zh", "de", "es", "fr", "id", "it", "ja", "ko", "pt", "ru", "ar", "hi",
};

inline constexpr std::string_view LanguageName(Languages language) {
  return kLanguageNames[static_cast<int>(language)];
}

// Exact, case-sensitive, as the stored name is compared everywhere.
inline constexpr std::optional<Languages> LanguageByName(std::string_view name) {
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
    if (kLanguageNames[i] == name) return static_cast<Languages>(i);
  }
  return std::nullopt;
}

// A language's code by its name; English's for a name the game does not know.
inline constexpr std::string_view LanguageCode(std::string_view name) {
  const std::optional<Languages> language = LanguageByName(name);
  return kLanguageCodes[language ? static_cast<int>(*language) : 0];
}

}  // namespace kalvette
