#pragma once
// The device's language, by the names the platforms give their language
// enumeration ("English", "German", "ChineseSimplified", "ChineseTraditional",
// "Unknown"), read from the desktop's locale.

#include <optional>
#include <string>

namespace platform {

std::string SystemLanguage();
// Tests pretend another device language; nothing reads the locale again until cleared.
void SetSystemLanguageOverride(std::optional<std::string> name);

}  // namespace platform
