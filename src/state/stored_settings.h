#pragma once
// Stored settings: sound and the language of the texts.

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

inline constexpr Stored<Flag> isBGMusicOn{"isBGMusicOn", true};
inline constexpr Stored<Flag> isSfxOn{"isSfxOn", true};
// The language of the text tables. The text layer reads the same key with its
// own default ("English"); screens copy this value over before they show text.
inline constexpr Stored<Text> oldLanguageSelected{"Language", "Chinese"};
inline constexpr Stored<Flag> setlanguageOnce{"setlanguageOnce", false};
inline constexpr Stored<MaybeText> SystemOldlanguage{"SystemOldlanguage"};
inline constexpr Stored<Text> userSelectedLanguage{"userSelectedLanguage", "English"};
inline constexpr Stored<Flag> customCharFace{"customCharFace", false};

// clang-format on

}  // namespace kalvette::Global
