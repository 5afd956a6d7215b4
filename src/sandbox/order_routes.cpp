// The partner server's order paths: the order queries, which answer paid
// only for a paid order of the asking account that has not been delivered
// yet; the delivery report that settles an order; and an account's totals.
// A refusal is a well-formed answer ("success" false) whose code says why:
// "202" not paid yet, "403" another account's, "404" no such order, "409"
// delivered already, "410" the payment failed. Requests that carry a
// signature must carry a valid one.

#include <nlohmann/json.hpp>

#include "sandbox/order_book.h"
#include "sandbox/routes.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/signature.h"

namespace sandbox {
namespace {

void Answer(httplib::Response& res, std::string_view code, std::string_view msg, const std::string& dataJson = "null") {
  nlohmann::ordered_json reply;
  reply["success"] = code == "000";
  reply["code"] = code;
  reply["msg"] = msg;
  reply["data"] = nlohmann::ordered_json::parse(dataJson);
  res.set_content(reply.dump(), "application/json;charset=UTF-8");
}

// Unsigned requests pass (the channel signs orders only when it encrypts);
// a signature that is there must hold.
bool SignatureHolds(const httplib::Request& req, httplib::Response& res, const ServerParts& parts) {
  if (!req.has_header("ciphertext") && !req.has_header("time")) return true;
  const std::int64_t now = parts.settings.clockMs ? parts.settings.clockMs() : NowMs();
  SignatureCheck check = CheckSignature(parts.settings.sharedSecret, req.get_header_value("ciphertext"),
                                        req.get_header_value("time"), now, parts.settings.signatureWindowMs);
  if (check == SignatureCheck::kValid) return true;
  SandboxWarning("refused {} {}: {}", req.method, req.path, Describe(check));
  SendEnvelope(res, 401, Describe(check));
  return false;
}

void Fail(httplib::Response& res, const std::string& error) {
  SandboxError("{}", error);
  SendEnvelope(res, 500, "the order book failed");
}

void AnswerQuery(httplib::Response& res, ServerParts& parts, const std::string& orderId, const std::string& account) {
  if (orderId.empty() || account.empty()) return SendEnvelope(res, 400, "the order and the account are both needed");
  auto found = parts.orders.Find(orderId);
  if (!found) return Fail(res, found.Error());
  if (!found->has_value()) return Answer(res, "404", "no such order");
  const OrderRecord& order = **found;
  if (order.account != account) {
    SandboxWarning("order {} asked about by another account", orderId);
    return Answer(res, "403", "the order belongs to another account");
  }
  switch (order.state) {
    case OrderState::kPaid:
      return Answer(res, "000", "paid");
    case OrderState::kPending:
      return Answer(res, "202", "not paid yet");
    case OrderState::kDelivered:
      return Answer(res, "409", "delivered already");
    case OrderState::kFailed:
      return Answer(res, "410", "the payment failed");
  }
}

void QueryByChannel(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  if (!SignatureHolds(req, res, parts)) return;
  // The order checks name the order "gameOrder"; the order screen names it "orderNo".
  std::string order = req.has_param("gameOrder") ? req.get_param_value("gameOrder") : req.get_param_value("orderNo");
  AnswerQuery(res, parts, order, req.get_param_value("channelUid"));
}

void QueryByMiGu(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  if (!SignatureHolds(req, res, parts)) return;
  AnswerQuery(res, parts, req.get_param_value("orderId"), req.get_param_value("channelUid"));
}

std::int64_t Amount(const httplib::Request& req, const char* field) {
  try {
    return req.has_param(field) ? std::stoll(req.get_param_value(field)) : 0;
  } catch (const std::exception&) {
    return -1;
  }
}

void Deliver(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  if (!SignatureHolds(req, res, parts)) return;
  const std::string account = req.get_param_value("number");
  const std::string orderId = req.get_param_value("orderNumber");
  const std::int64_t coins = Amount(req, "jb");
  const std::int64_t gems = Amount(req, "zs");
  if (account.empty() || orderId.empty() || coins < 0 || gems < 0) {
    return SendEnvelope(res, 400, "\"number\", \"orderNumber\" and a plain \"jb\" or \"zs\" are needed");
  }
  auto delivered = parts.orders.Deliver(orderId, account, coins, gems);
  if (!delivered) return Fail(res, delivered.Error());
  if (!*delivered) return Answer(res, "409", "not a paid order of this account");
  Answer(res, "000", "delivered");
}

void Totals(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  if (!SignatureHolds(req, res, parts)) return;
  const std::string account = req.get_param_value("number");
  if (account.empty()) return SendEnvelope(res, 400, "\"number\" must be the account id");
  auto totals = parts.orders.Totals(account);
  if (!totals) return Fail(res, totals.Error());
  nlohmann::ordered_json data{{"number", account},
                              {"orders", totals->orders},
                              {"delivered", totals->delivered},
                              {"jbAmount", totals->coins},
                              {"zsAmount", totals->gems}};
  Answer(res, "000", "totals", data.dump());
}

}  // namespace

void AddOrderRoutes(httplib::Server& http, ServerParts& parts) {
  using Handler = void (*)(const httplib::Request&, httplib::Response&, ServerParts&);
  auto bind = [&parts](Handler handler) {
    return [&parts, handler](const httplib::Request& req, httplib::Response& res) { handler(req, res, parts); };
  };
  http.Get("/api/order/get", bind(QueryByChannel));
  http.Get("/api/order/getByMG", bind(QueryByMiGu));
  http.Post("/api/orderTotal/update", bind(Deliver));
  http.Get("/api/orderTotal/get", bind(Totals));
}

}  // namespace sandbox
