/*
 * Signs a time text with the shared secret and checks a request's signature by computing it again.
 * The check goes from missing headers through the time's form and window to the hash, and the
 * first failure decides the answer, which Describe turns into text.
 */
#include "sandbox/signature.h"

#include <charconv>
#include <chrono>
#include <optional>

#include "platform/crypto.h"

namespace sandbox {
namespace {

// Digits only, no sign and no leading zero: the exact text the client hashed.
std::optional<std::int64_t> ParseTime(std::string_view text) {
  // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the parse cannot overflow. A
  // lone "0" is refused too.
  if (text.empty() || text.size() > 18 || text[0] == '0') return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must use up the whole text: "123a" stops at the letter and is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Compares without stopping at the first difference.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

// Hashes the time as text, never as a number printed again, so both sides work on the same bytes.
std::string Sign(std::string_view secret, std::string_view timeText) {
  std::string text(secret);
  text += timeText;
  return platform::Md5Hex(text);
}

SignatureCheck CheckSignature(std::string_view secret, std::string_view ciphertext, std::string_view timeText,
                              std::int64_t nowMs, std::int64_t windowMs) {
  if (ciphertext.empty() || timeText.empty()) return SignatureCheck::kMissing;
  std::optional<std::int64_t> time = ParseTime(timeText);
  if (!time) return SignatureCheck::kBadTime;
  // Both ends of the window are allowed: with now at 1000000 and a window of 600000, times from
  // 400000 to 1600000 pass.
  if (*time < nowMs - windowMs || *time > nowMs + windowMs) return SignatureCheck::kOutOfWindow;
  if (!SameText(ciphertext, Sign(secret, timeText))) return SignatureCheck::kMismatch;
  return SignatureCheck::kValid;
}

std::string_view Describe(SignatureCheck check) {
  // Indexed by the enum's value, so the texts must keep the order of SignatureCheck: kMismatch is
  // 4 and takes the fifth.
  static constexpr std::string_view kTexts[] = {
      "signed",
      "the request is not signed (headers \"ciphertext\" and \"time\")",
      "header \"time\" must be the Unix time in milliseconds, in plain decimal digits",
      "header \"time\" is too far from the server's clock",
      "header \"ciphertext\" does not match",
  };
  return kTexts[static_cast<int>(check)];
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace sandbox
