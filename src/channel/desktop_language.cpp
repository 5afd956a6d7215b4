/*
 * Finds the desktop's locale in the environment and reduces it to a two-letter code, which a fixed
 * table turns into the game's language name.
 */
#include "channel/desktop_language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace kalvette {

std::string DesktopLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the search goes on to the next name.
    if (value && *value) return value;
  }
  return {};
}

std::string_view LanguageForLocale(std::string_view locale) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kByCode = {{
      {"en", "English"},
      {"zh", "Chinese"},
      {"de", "German"},
      {"es", "Spanish"},
      {"fr", "French"},
      {"id", "Indonesian"},
      {"it", "Italian"},
      {"ja", "Japanese"},
      {"ko", "Korean"},
      {"pt", "Portuguese"},
      {"ru", "Russian"},
      {"ar", "Arabic"},
      {"hi", "Hindi"},
  }};
  // "ll", then "_CC", ".encoding" or "@modifier"; "C" and "POSIX" name no language.
  std::string code;
  // Without a separator the whole text is taken; "pt_BR.UTF-8" gives "pt", and "de" stays "de".
  for (char c : locale.substr(0, locale.find_first_of("_.@-"))) {
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "in") code = "id";  // the older code for Indonesian
  for (const auto& [prefix, language] : kByCode) {
    if (code == prefix) return language;
  }
  // An empty locale, "C" and codes outside the table all end here.
  return "English";
}

}  // namespace kalvette
