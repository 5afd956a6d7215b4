#pragma once
// Which installed fonts draw the game's text. The game's face comes first,
// then faces for the scripts it lacks; fontconfig finds the files at run time
// and covers anything else from whatever is installed.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Families to try for text in a language (a BCP 47 tag, may be empty), best
// first. The language only picks the Han glyph forms: Japanese, Korean and
// traditional Chinese get their own regional face before the simplified one.
// The game's own face is left out when it is not installed.
std::vector<std::string> TextFontFamilies(std::string_view language);

// True when fontconfig knows a font of exactly this family.
bool HasFontFamily(std::string_view family);

}  // namespace platform
