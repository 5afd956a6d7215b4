#pragma once
// The game's language for a new account on the desktop, from the desktop's
// locale ("de_DE.UTF-8" plays in German); English when the game has no
// language for it.

#include <string>
#include <string_view>

namespace kalvette {

// The locale of messages as the C library reads it (LC_ALL, LC_MESSAGES, LANG).
std::string DesktopLocale();
std::string_view LanguageForLocale(std::string_view locale);

}  // namespace kalvette
