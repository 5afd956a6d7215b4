#pragma once
// Which plural form a count takes in a language ("one", "few", "many", "other",
// ...), by the rules of the system's Unicode library, so that a text with a
// number reads right in every language the game speaks.

#include <string>
#include <string_view>

namespace platform {

// The plural form of `count` in the language of `locale` (a code such as "en",
// "ru" or "ar"); "other" when the language is unknown.
std::string PluralForm(std::string_view locale, double count);

}  // namespace platform
