#pragma once
// The text the game and the account server share: it signs every account
// request and keys the local save file. A setting; this is the shipped default.

#include <string_view>

namespace sandbox {

// Fifteen lower-case letters and digits.
inline constexpr std::string_view kDefaultSharedSecret = "q7kv2mz9rt4wx1p";

}  // namespace sandbox
