#pragma once
// The language of the desktop, named as the platform names a device
// language: "German", "ChineseSimplified", "ChineseTraditional", "Unknown".

#include <string>

namespace kalvette {

std::string DesktopLanguage();

}  // namespace kalvette
