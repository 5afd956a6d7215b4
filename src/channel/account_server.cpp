/*
 * Holds what the account requests share: building addresses, percent coding, signing, and reading
 * the common reply envelope. A reply is judged in a fixed order, first the transport, then whether
 * it is a web page, then its JSON shape, and last the server's own verdict, so a refusal is
 * reported only for a well-formed envelope.
 */
#include "channel/account_server.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>

#include "platform/outside_json.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

// The unsigned parameter matters: `isalnum` is undefined for negative values, which bytes above
// 127 can be as plain `char`.
bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string TextMember(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return {};
  // Text is taken without its JSON quotes while other kinds keep their JSON spelling, so a code
  // sent as "200" or as the number 200 reads the same.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

std::string AccountServer::Url(std::string_view pathAndQuery) { return baseUrl + std::string(pathAndQuery); }

std::string AccountServer::UrlEncode(std::string_view text) {
  std::string out;
  // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". A space becomes "%20" and a plus "%2B",
  // which the decoder turns back exactly.
  for (unsigned char c : text) out += Unreserved(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  return out;
}

std::optional<std::string> AccountServer::UrlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%') {
      // Both digits must exist: in "%41" the last index is 2 and passes, while "%4" ends the
      // decoding with no result.
      if (i + 2 >= text.size()) return std::nullopt;
      int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // For "%2F" the digits are 2 and 15, giving 2 * 16 + 15 = 47, a slash.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

void AccountServer::Sign(platform::HttpRequest& request) { SignAt(request, VX_Data::GetUnixTime()); }

void AccountServer::SignAt(platform::HttpRequest& request, std::int64_t unixMs) {
  // The header and the hash must use the same digits, so the time is turned into text once. Both
  // headers are appended, so sign a request only once.
  const std::string time = std::to_string(unixMs);
  request.headers.emplace_back("time", time);
  request.headers.emplace_back("ciphertext", VX_Data::GetMd5Hash(sharedSecret + time));
}

std::optional<ReplyEnvelope> ParseEnvelope(std::string_view body) {
  nlohmann::json j = platform::ParseOutsideJson(body);
  if (!j.is_object()) return std::nullopt;
  ReplyEnvelope envelope;
  if (auto it = j.find("success"); it != j.end() && it->is_boolean()) envelope.success = it->get<bool>();
  envelope.code = TextMember(j, "code");
  envelope.msg = TextMember(j, "msg");
  auto data = j.find("data");
  // Kept as JSON text: a string stays quoted, and a missing member reads like an explicit null.
  envelope.dataJson = data == j.end() ? "null" : data->dump();
  return envelope;
}

std::string DescribeFailure(const platform::HttpReply& reply) {
  if (reply.status == 0) return fmt::format("no answer ({})", reply.error);
  // Meant for replies already known to have failed, so a 2xx status here means the answer began
  // but did not arrive whole.
  if (reply.status >= 200 && reply.status < 300) return fmt::format("an answer cut short ({})", reply.error);
  return fmt::format("status {}", reply.status);
}

bool LooksLikeWebPage(const platform::HttpReply& reply) {
  if (reply.Header("Content-Type").find("text/html") != std::string_view::npos) return true;
  std::size_t first = reply.body.find_first_not_of(" \t\r\n");
  // Catches a page sent under another content type; neither a JSON object nor percent-encoded text
  // starts with this sign.
  return first != std::string::npos && reply.body[first] == '<';
}

// `why` may be null, and is left untouched on a positive answer.
ReplyOutcome ReadEnvelopeReply(const platform::HttpReply& reply, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return ReplyOutcome::kError;
  };
  if (!reply.ok) {
    return fail(DescribeFailure(reply));
  }
  if (LooksLikeWebPage(reply)) return fail("a web page instead of the server's answer");
  std::optional<ReplyEnvelope> envelope = ParseEnvelope(reply.body);
  if (!envelope) return fail("an answer that is not the server's envelope");
  if (envelope->Positive()) return ReplyOutcome::kPositive;
  if (why) *why = fmt::format("refused (code \"{}\")", envelope->code);
  return ReplyOutcome::kRefused;
}

}  // namespace kalvette
