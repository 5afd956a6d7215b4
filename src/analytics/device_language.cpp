/*
 * Works out the desktop's language from the locale variables of the environment, reducing the
 * locale to its language code and looking that up in a fixed table.
 */
#include "analytics/device_language.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace kalvette {

// The platform's name for the language of the desktop's locale.
std::string DesktopLanguage() {
  std::string locale;
  // The first variable that is set and not empty wins, so LC_ALL overrides the other two.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  static constexpr std::pair<std::string_view, std::string_view> kByCode[] = {
      {"en", "English"}, {"de", "German"},    {"es", "Spanish"}, {"fr", "French"},     {"id", "Indonesian"},
      {"it", "Italian"}, {"ja", "Japanese"},  {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"},
      {"ar", "Arabic"},  {"hi", "Hindi"},     {"nl", "Dutch"},   {"sv", "Swedish"},    {"pl", "Polish"},
      {"tr", "Turkish"}, {"da", "Danish"},    {"fi", "Finnish"}, {"nb", "Norwegian"},  {"el", "Greek"},
      {"cs", "Czech"},   {"hu", "Hungarian"}, {"th", "Thai"},    {"vi", "Vietnamese"}, {"uk", "Ukrainian"},
      {"he", "Hebrew"},  {"ro", "Romanian"},
  };
  // Cuts region, encoding and modifier: "de_DE.UTF-8" becomes "de". An empty locale or "C" matches
  // no code and ends as "Unknown".
  std::string code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "zh") {
    // The script is read from the full locale, because the cut code "zh" no longer carries it:
    // "zh_TW.UTF-8" is traditional, "zh_CN.UTF-8" simplified.
    bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                       locale.find("Hant") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (auto [prefix, name] : kByCode) {
    if (code == prefix) return std::string(name);
  }
  return "Unknown";
}

}  // namespace kalvette
