#include <nlohmann/json.hpp>

#include "sandbox/channel_plugin.h"
#include "sandbox/order_book.h"
#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

using Messages = std::vector<PluginMessage>;
using Answer = PaymentSheet::Answer;

class OrderServerTest : public SandboxServerTest {
 protected:
  void SetUp() override {
    SandboxServerTest::SetUp();
    plugin.AttachOrders(&server->Orders(), server->BaseUrl());
    plugin.TakeAll();
  }

  // The reply's "code", or the HTTP status when the reply is no envelope.
  std::string Code(platform::HttpRequest request) {
    auto reply = Fetch(std::move(request));
    auto body = nlohmann::json::parse(reply->body, nullptr, false);
    if (!body.is_object()) return std::to_string(reply->status);
    return body.value("code", std::string());
  }
  std::string Query(std::string_view order, std::string_view account) {
    return Code(platform::HttpRequest::Get(
        Url("/api/order/getByMG?orderId=" + std::string(order) + "&channelUid=" + std::string(account))));
  }
  std::string Deliver(std::string_view order, std::string_view account) {
    return Code(platform::HttpRequest::PostForm(
        Url("/api/orderTotal/update"),
        {{"number", std::string(account)}, {"orderNumber", std::string(order)}, {"jb", "3000"}, {"type", "MG"}}));
  }

  ChannelPlugin plugin{"123456789"};
};

TEST_F(OrderServerTest, ThePaymentSheetRecordsEachOrderAndAnswersAsThePartnerWould) {
  struct Case {
    Answer answer;
    OrderState stored;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {Answer::kPay, OrderState::kPaid, {"SavePlayerPayData", "GetPlayerPayResult"}},
      {Answer::kKill, OrderState::kPaid, {"SavePlayerPayData"}},
      {Answer::kCancel, OrderState::kFailed, {"PurchaseFailedCallBack"}},
      {Answer::kFail, OrderState::kFailed, {"PurchaseFailedCallBack"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    plugin.SetPaymentSheet({.answer = c.answer});
    ASSERT_TRUE(plugin.Call("Purchase", R"(["Pellacott.gems4"])"));
    Messages sent = plugin.TakeAll();
    std::vector<std::string> names;
    for (const PluginMessage& m : sent) names.push_back(m.name);
    EXPECT_EQ(names, c.names);
    auto order = server->Orders().Find(plugin.LastOrderId());
    ASSERT_TRUE(order && order->has_value());
    EXPECT_EQ((*order)->state, c.stored);
    EXPECT_EQ((*order)->kind, 2);
    EXPECT_EQ((*order)->pack, 4);
    if (c.stored == OrderState::kPaid) {
      EXPECT_EQ(sent[0].payload, plugin.LastOrderId() + "/123456789/2/4");
    }
    if (names.size() == 2) {
      EXPECT_EQ(sent[1].payload,
                server->BaseUrl() + "/api/order/getByMG?orderId=" + plugin.LastOrderId() + "&channelUid=123456789;4");
    }
  }
  // Another case of the prefix is another product.
  plugin.SetPaymentSheet({});
  plugin.Call("Purchase", R"(["pellacott.coins2"])");
  EXPECT_EQ(plugin.TakeAll(), (Messages{{"PurchaseFailedCallBack", "failed: no such product"}}));

  plugin.SetPaymentSheet({.answer = Answer::kCancel, .delayPolls = 2});
  plugin.Call("Purchase", R"(["Pellacott.coins0"])");
  EXPECT_EQ(plugin.Poll(), std::nullopt);
  EXPECT_EQ(plugin.Poll(), (PluginMessage{"PurchaseFailedCallBack", "cancelled"}));
}

TEST_F(OrderServerTest, AnOrderIsPaidOnlyToItsOwnAccountAndOnlyUntilItIsDelivered) {
  plugin.SetPaymentSheet({.answer = Answer::kKill});
  plugin.Call("Purchase", R"(["Pellacott.coins1"])");
  const std::string paid = plugin.LastOrderId();
  plugin.SetPaymentSheet({.answer = Answer::kFail});
  plugin.Call("Purchase", R"(["Pellacott.coins1"])");
  const std::string failed = plugin.LastOrderId();

  EXPECT_EQ(Query(paid, "123456789"), "000");
  EXPECT_EQ(Query(paid, "555"), "403");               // another account's
  EXPECT_EQ(Query("KV1FORGED", "123456789"), "404");  // no such order
  EXPECT_EQ(Query(failed, "123456789"), "410");       // never paid
  EXPECT_EQ(Query(paid, ""), "400");
  EXPECT_EQ(Deliver(paid, "555"), "409");  // only its own account settles it
  EXPECT_EQ(Deliver(failed, "123456789"), "409");
  EXPECT_EQ(Deliver(paid, "123456789"), "000");
  EXPECT_EQ(Query(paid, "123456789"), "409");  // a replay after the delivery
  EXPECT_EQ(Deliver(paid, "123456789"), "409");

  auto signedBadly = platform::HttpRequest::Get(Url("/api/order/getByMG?orderId=" + paid + "&channelUid=123456789"));
  signedBadly.headers = SignedAt(NowMs() - 3'600'000);
  EXPECT_EQ(Code(std::move(signedBadly)), "401");

  auto totals = Fetch(platform::HttpRequest::Get(Url("/api/orderTotal/get?number=123456789")));
  auto data = nlohmann::json::parse(totals->body)["data"];
  EXPECT_EQ(data["orders"], 1);
  EXPECT_EQ(data["delivered"], 1);
  EXPECT_EQ(data["jbAmount"], 3000);
}

TEST_F(OrderServerTest, OrdersOutliveTheServer) {
  plugin.SetPaymentSheet({.answer = Answer::kKill});
  plugin.Call("Purchase", R"(["Pellacott.gems0"])");
  const std::string paid = plugin.LastOrderId();
  server.reset();
  auto again = Server::Start({.dataDir = folder.Path()});
  ASSERT_TRUE(again) << again.Error();
  server = std::move(*again);
  EXPECT_EQ(Query(paid, "123456789"), "000");
}

}  // namespace
}  // namespace sandbox::testing
