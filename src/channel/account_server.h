#pragma once
// What every request to the account server shares: where it is, how a
// request is signed, and how its replies are read. The address and the
// shared text are settings; the program puts them here at start-up.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace kalvette {

class AccountServer {
 public:
  // "http://host[:port]" without a trailing "/"; empty: no server (offline).
  static inline std::string baseUrl;
  // The text hashed in front of the time; known to the server, never logged.
  static inline std::string sharedSecret;

  // The full address of a path (query values already appended).
  static std::string Url(std::string_view pathAndQuery);
  // Query values pass letters, digits and "-._~" unchanged; the rest as %XX.
  static std::string UrlEncode(std::string_view text);
  // "%XX" and "+" undone; nothing for a broken escape.
  static std::optional<std::string> UrlDecode(std::string_view text);

  // Adds "time" (Unix milliseconds) and "ciphertext" (MD5 of the shared text
  // and that same time text) from one reading of the clock.
  static void Sign(platform::HttpRequest& request);
  static void SignAt(platform::HttpRequest& request, std::int64_t unixMs);
};

// The envelope of the server's replies; missing members read as empty.
struct ReplyEnvelope {
  bool success = false;
  std::string code;
  std::string msg;
  std::string dataJson;  // the "data" member as JSON text ("null" when absent)

  // The server took the request: "success" and code "000".
  bool Positive() const { return success && code == "000"; }
};

// What came back from a request, in the few outcomes the game acts on.
enum class ReplyOutcome {
  kPositive,  // the server did it
  kRefused,   // a well-formed answer saying no
  kError,     // no usable answer: no connection, time-out, error status, cut short, a web page or nonsense
};

// The envelope of a reply body, or nothing when it is not a JSON object.
std::optional<ReplyEnvelope> ParseEnvelope(std::string_view body);

// Reads an envelope reply; `why` (if given) says what was wrong.
ReplyOutcome ReadEnvelopeReply(const platform::HttpReply& reply, std::string* why = nullptr);

// Why a reply that is not ok failed: no answer, an error status, or an
// answer cut short.
std::string DescribeFailure(const platform::HttpReply& reply);

// A reply body that is a web page rather than the server's answer (a proxy's
// or a captive portal's page).
bool LooksLikeWebPage(const platform::HttpReply& reply);

}  // namespace kalvette
