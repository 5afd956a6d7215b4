// The account server's save paths: upload, download and deletion. Every
// request must be signed; nothing is stored or removed before the signature,
// the account id and the body have all been checked.

#include <nlohmann/json.hpp>

#include <optional>

#include "sandbox/routes.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/signature.h"
#include "sandbox/url_codec.h"

namespace sandbox {
namespace {

constexpr std::size_t kMaxAccountIdBytes = 128;
// What the download answers for an account that has no save yet.
constexpr std::string_view kNoDocument = "data";

std::int64_t ServerNowMs(const ServerParts& parts) {
  return parts.settings.clockMs ? parts.settings.clockMs() : NowMs();
}

bool Signed(const httplib::Request& req, httplib::Response& res, const ServerParts& parts) {
  SignatureCheck check =
      CheckSignature(parts.settings.sharedSecret, req.get_header_value("ciphertext"), req.get_header_value("time"),
                     ServerNowMs(parts), parts.settings.signatureWindowMs);
  if (check == SignatureCheck::kValid) return true;
  SandboxWarning("refused {} {}: {}", req.method, req.path, Describe(check));
  SendEnvelope(res, 401, Describe(check));
  return false;
}

std::optional<std::string> AccountId(const httplib::Request& req, httplib::Response& res) {
  std::string number = req.get_param_value("number");
  bool plain = !number.empty() && number.size() <= kMaxAccountIdBytes &&
               std::none_of(number.begin(), number.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (plain) return number;
  SendEnvelope(res, 400, "\"number\" must be the account id");
  return std::nullopt;
}

// The body is the document in URL encoding, and the document a JSON object.
std::optional<std::string> Document(const httplib::Request& req, httplib::Response& res) {
  std::optional<std::string> document = FormDecode(req.body);
  if (!document) {
    SendEnvelope(res, 400, "the body must be the URL-encoded save document");
    return std::nullopt;
  }
  if (!nlohmann::json::parse(*document, nullptr, false).is_object()) {
    SendEnvelope(res, 400, "the save document must be a JSON object");
    return std::nullopt;
  }
  return document;
}

void Fail(httplib::Response& res, const std::string& error) {
  SandboxError("{}", error);
  SendEnvelope(res, 500, "the account store failed");
}

void Upload(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  if (!Signed(req, res, parts)) return;
  std::optional<std::string> number = AccountId(req, res);
  if (!number) return;
  std::optional<std::string> document = Document(req, res);
  if (!document) return;
  if (platform::Status stored = parts.accounts.Put(*number, *document, NowMs()); !stored)
    return Fail(res, stored.Error());
  SendEnvelope(res, 200, "saved");
}

void Download(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  if (!Signed(req, res, parts)) return;
  std::optional<std::string> number = AccountId(req, res);
  if (!number) return;
  platform::Result<std::optional<std::string>> document = parts.accounts.Get(*number);
  if (!document) return Fail(res, document.Error());
  if (!document->has_value()) return res.set_content(std::string(kNoDocument), "text/plain");
  // Form encoding is what the body is, and the server compresses no such
  // reply: a save of a few hundred kilobytes goes out as it is, not through a
  // costly compression for a reader on the same machine.
  res.set_content(UrlEncode(**document), "application/x-www-form-urlencoded;charset=UTF-8");
}

void Delete(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  if (!Signed(req, res, parts)) return;
  std::optional<std::string> number = AccountId(req, res);
  if (!number) return;
  platform::Result<bool> removed = parts.accounts.Remove(*number);
  if (!removed) return Fail(res, removed.Error());
  SendEnvelope(res, 200, *removed ? "deleted" : "no such account");
}

}  // namespace

void AddAccountRoutes(httplib::Server& http, ServerParts& parts) {
  using Handler = void (*)(const httplib::Request&, httplib::Response&, ServerParts&);
  auto bind = [&parts](Handler handler) {
    return [&parts, handler](const httplib::Request& req, httplib::Response& res) { handler(req, res, parts); };
  };
  http.Post(R"(/api/account/add/?)", bind(Upload));
  http.Get("/api/account/get", bind(Download));
  http.Post("/api/account/del", bind(Delete));
}

}  // namespace sandbox
