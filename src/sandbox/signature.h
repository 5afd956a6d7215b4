#pragma once
// The signature of account requests: header "time" holds the Unix time in
// milliseconds as plain decimal digits, header "ciphertext" the lower-case
// hexadecimal MD5 of the shared text followed by that same decimal text.

#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox {

enum class SignatureCheck { kValid, kMissing, kBadTime, kOutOfWindow, kMismatch };

// The "ciphertext" value for a "time" value.
std::string Sign(std::string_view secret, std::string_view timeText);

// A time more than `windowMs` away from `nowMs` is refused, which also
// catches a client that sends seconds instead of milliseconds.
SignatureCheck CheckSignature(std::string_view secret, std::string_view ciphertext, std::string_view timeText,
                              std::int64_t nowMs, std::int64_t windowMs);

// Why a request was refused, for the reply's message.
std::string_view Describe(SignatureCheck check);

// Milliseconds since 1970 by the system clock.
std::int64_t NowMs();

}  // namespace sandbox
