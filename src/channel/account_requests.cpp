/*
 * Builds the account requests and sorts the save download's reply into a document, no document or
 * an error. Paths, encoding and signing come from the account server helpers, so a request is
 * complete once built and can go straight to the routine that sends it and waits.
 */
#include "channel/account_requests.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "channel/account_server.h"
#include "channel/http_msg.h"
#include "platform/outside_json.h"
#include "platform/services.h"

namespace kalvette {
namespace {

constexpr std::string_view kNoDocument = "data";

SaveDownload Failed(std::string why) { return {SaveDownload::Kind::kError, {}, std::move(why)}; }

}  // namespace

SaveDownload ReadSaveDownload(const platform::HttpReply& reply) {
  if (!reply.ok) {
    return Failed(DescribeFailure(reply));
  }
  if (LooksLikeWebPage(reply)) return Failed("a web page instead of the save");
  // Compared before decoding and parsing: this bare word is not JSON, so further down it would
  // count as an error instead of an account without a save.
  if (reply.body == kNoDocument) return {SaveDownload::Kind::kNoDocument, {}, {}};
  std::optional<std::string> document = AccountServer::UrlDecode(reply.body);
  // Bad percent escapes and decoded text that is no JSON object end alike; the message gives the
  // size of the body as received, before decoding.
  if (!document || !platform::ParseOutsideJson(*document).is_object()) {
    return Failed(fmt::format("an answer that is no save ({} bytes)", reply.body.size()));
  }
  return {SaveDownload::Kind::kDocument, std::move(*document), {}};
}

platform::HttpRequest AccountGetRequest(std::string_view number) {
  platform::HttpRequest request = platform::HttpRequest::Get(
      AccountServer::Url(std::string(HttpMsg::GetPlayerData) + AccountServer::UrlEncode(number)));
  AccountServer::Sign(request);
  return request;
}

platform::HttpRequest AccountDeleteRequest(std::string_view number) {
  platform::HttpRequest request =
      platform::HttpRequest::PostForm(AccountServer::Url(HttpMsg::DeletePlayerData), {{"number", std::string(number)}});
  AccountServer::Sign(request);
  return request;
}

platform::HttpRequest FirstRechargeRequest(std::string_view number, bool sign) {
  platform::HttpRequest request = platform::HttpRequest::PostForm(AccountServer::Url(HttpMsg::CreatePlayerFirstAward),
                                                                  {{"number", std::string(number)}});
  if (sign) AccountServer::Sign(request);
  return request;
}

// The request and callback are taken by value because the routine outlives the call that starts
// it. Failed replies reach `then` as well, so it must check the outcome itself.
platform::Routine AwaitReply(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> then) {
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(std::move(request));
  co_await platform::Until([reply] { return reply->done; });
  then(*reply);
}

}  // namespace kalvette
