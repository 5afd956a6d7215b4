/*
 * Names the device's language from the override if one is set, otherwise from the locale
 * variables, working it out anew on each call. The override is a plain static without a lock.
 */
#include "platform/system_language.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {
namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> name;
  return name;
}

// The locale's language code to the platform's name for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kCodes = {{
    {"en", "English"}, {"de", "German"},   {"es", "Spanish"},    {"fr", "French"},     {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"}, {"ru", "Russian"},
    {"ar", "Arabic"},  {"hi", "Hindi"},    {"nl", "Dutch"},      {"sv", "Swedish"},    {"pl", "Polish"},
    {"tr", "Turkish"}, {"th", "Thai"},     {"vi", "Vietnamese"}, {"uk", "Ukrainian"},  {"cs", "Czech"},
    {"da", "Danish"},  {"fi", "Finnish"},  {"el", "Greek"},      {"he", "Hebrew"},
}};

std::string FromLocale(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX") return "Unknown";
  // Chinese is settled before the table because two letters cannot tell its scripts apart:
  // zh_TW.UTF-8 gives the traditional name, zh_CN.UTF-8 or a bare zh the simplified one.
  if (locale.substr(0, 2) == "zh") {
    const bool traditional = locale.find("TW") != std::string_view::npos ||
                             locale.find("HK") != std::string_view::npos ||
                             locale.find("Hant") != std::string_view::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (auto [code, name] : kCodes) {
    // Region and encoding are ignored, so de_AT.UTF-8 gives German.
    if (locale.substr(0, 2) == code) return std::string(name);
  }
  return "Unknown";
}

}  // namespace

std::string SystemLanguage() {
  if (Override()) return *Override();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides, even if it maps to Unknown: LC_ALL=C
    // hides LANG=de_DE.
    if (value && *value) return FromLocale(value);
  }
  return "Unknown";
}

void SetSystemLanguageOverride(std::optional<std::string> name) { Override() = std::move(name); }

}  // namespace platform
