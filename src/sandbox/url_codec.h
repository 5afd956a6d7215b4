#pragma once
// Percent-encoding of the save documents that travel to and from the account
// server.

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

// Every byte but letters, digits and "-_.~" becomes %XX.
std::string UrlEncode(std::string_view text);

// Form decoding ("+" is a space). Nothing when a "%" is not followed by two
// hexadecimal digits, so a damaged body is refused rather than half-read.
std::optional<std::string> FormDecode(std::string_view text);

}  // namespace sandbox
