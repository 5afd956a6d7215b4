/*
 * Drives purchases through a ChannelPlugin that shares the server's order book, then settles those
 * orders over HTTP as the game would. A purchase stores an order and queues messages, which the
 * tests drain with TakeAll or Poll and compare by name and payload. The order's id then goes to
 * the query and delivery routes, whose codes show its state. The payment sheet's settings stay in
 * force until they are set again, so each test sets the answer it needs before it buys.
 */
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
  // The base SetUp has to run first, since it creates the server whose orders are attached here.
  // TakeAll throws away whatever is already queued, so each test counts only its own messages.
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
    // An envelope without a "code" gives an empty string, which matches none of the expected
    // codes.
    return body.value("code", std::string());
  }
  std::string Query(std::string_view order, std::string_view account) {
    return Code(platform::HttpRequest::Get(
        Url("/api/order/getByMG?orderId=" + std::string(order) + "&channelUid=" + std::string(account))));
  }
  // The "jb" amount sent here is what the account's totals add up later as "jbAmount".
  std::string Deliver(std::string_view order, std::string_view account) {
    return Code(platform::HttpRequest::PostForm(
        Url("/api/orderTotal/update"),
        {{"number", std::string(account)}, {"orderNumber", std::string(order)}, {"jb", "3000"}, {"type", "MG"}}));
  }

  // The tests' own account: orders are made for it, and "555" plays the stranger.
  ChannelPlugin plugin{"123456789"};
};

TEST_F(OrderServerTest, ThePaymentSheetRecordsEachOrderAndAnswersAsThePartnerWould) {
  // What one answer must leave behind: the order's stored state and the names of the messages, in
  // the order they are sent.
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
    // Without waitForTap the sheet answers inside the Purchase call, so TakeAll right after it
    // already holds every message.
    plugin.SetPaymentSheet({.answer = c.answer});
    ASSERT_TRUE(plugin.Call("Purchase", R"(["Pellacott.gems4"])"));
    Messages sent = plugin.TakeAll();
    std::vector<std::string> names;
    for (const PluginMessage& m : sent) names.push_back(m.name);
    EXPECT_EQ(names, c.names);
    auto order = server->Orders().Find(plugin.LastOrderId());
    // The result has two layers: the lookup must have worked, and it must have found an order.
    ASSERT_TRUE(order && order->has_value());
    EXPECT_EQ((*order)->state, c.stored);
    // "Pellacott.gems4" is stored as kind 2, pack 4, and the payload below repeats both as "/2/4".
    EXPECT_EQ((*order)->kind, 2);
    EXPECT_EQ((*order)->pack, 4);
    if (c.stored == OrderState::kPaid) {
      EXPECT_EQ(sent[0].payload, plugin.LastOrderId() + "/123456789/2/4");
    }
    // Only kPay sends a second message; after kKill the order is paid but the game is not told
    // where to ask about it.
    if (names.size() == 2) {
      EXPECT_EQ(sent[1].payload,
                server->BaseUrl() + "/api/order/getByMG?orderId=" + plugin.LastOrderId() + "&channelUid=123456789;4");
    }
  }
  // Another case of the prefix is another product.
  plugin.SetPaymentSheet({});
  plugin.Call("Purchase", R"(["pellacott.coins2"])");
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(plugin.TakeAll(), (Messages{{"PurchaseFailedCallBack", "failed: no such product"}}));

  // With a delay of 2 the first poll gives nothing and the second brings the answer.
  plugin.SetPaymentSheet({.answer = Answer::kCancel, .delayPolls = 2});
  plugin.Call("Purchase", R"(["Pellacott.coins0"])");
  EXPECT_EQ(plugin.Poll(), std::nullopt);
  EXPECT_EQ(plugin.Poll(), (PluginMessage{"PurchaseFailedCallBack", "cancelled"}));
}

TEST_F(OrderServerTest, AnOrderIsPaidOnlyToItsOwnAccountAndOnlyUntilItIsDelivered) {
  // kKill leaves an order that is paid and not yet delivered, kFail one that was never paid; the
  // queries below need one of each.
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
  // The refused deliveries above must have changed nothing, or this one could not succeed.
  EXPECT_EQ(Deliver(paid, "123456789"), "000");
  EXPECT_EQ(Query(paid, "123456789"), "409");  // a replay after the delivery
  EXPECT_EQ(Deliver(paid, "123456789"), "409");

  auto signedBadly = platform::HttpRequest::Get(Url("/api/order/getByMG?orderId=" + paid + "&channelUid=123456789"));
  // An hour old, but with a ciphertext that matches its own time, so only the age can be at fault.
  // The delivered order would answer 409, so 401 also shows that the time is judged first.
  signedBadly.headers = SignedAt(NowMs() - 3'600'000);
  EXPECT_EQ(Code(std::move(signedBadly)), "401");

  auto totals = Fetch(platform::HttpRequest::Get(Url("/api/orderTotal/get?number=123456789")));
  auto data = nlohmann::json::parse(totals->body)["data"];
  // The failed order is not counted, and the refused deliveries added nothing: one order, one
  // delivery, 3000 once.
  EXPECT_EQ(data["orders"], 1);
  EXPECT_EQ(data["delivered"], 1);
  EXPECT_EQ(data["jbAmount"], 3000);
}

// The sheet as the player meets it: it waits for a tap, one purchase at a
// time; and each login hands the game back the oldest order it paid for and
// never heard delivered.
TEST_F(OrderServerTest, TheSheetWaitsForATapAndALoginHandsBackAPaidOrderNotDelivered) {
  // Empties the queue on each call, so every expectation covers just the messages since the one
  // before.
  auto names = [this] {
    std::vector<std::string> out;
    for (const PluginMessage& m : plugin.TakeAll()) out.push_back(m.name);
    return out;
  };
  using Names = std::vector<std::string>;
  plugin.SetPaymentSheet({.waitForTap = true});
  plugin.Call("Purchase", R"(["Pellacott.coins3"])");
  EXPECT_EQ(names(), Names{});
  ASSERT_TRUE(plugin.Sheet().has_value());
  EXPECT_EQ(plugin.Sheet()->kind, 1);
  EXPECT_EQ(plugin.Sheet()->pack, 3);
  plugin.Call("Purchase", R"(["combo_pack_cms_1"])");  // over the open sheet: the first is cancelled
  EXPECT_EQ(names(), Names{"PurchaseFailedCallBack"});
  EXPECT_EQ(plugin.Sheet()->kind, 4);
  EXPECT_TRUE(plugin.Decide(Answer::kCancel));
  EXPECT_FALSE(plugin.Decide(Answer::kPay)) << "no sheet is open";
  EXPECT_EQ(names(), Names{"PurchaseFailedCallBack"});

  plugin.Call("Purchase", R"(["Pellacott.gems6"])");
  plugin.Decide(Answer::kPay);
  EXPECT_EQ(names(), (Names{"SavePlayerPayData", "GetPlayerPayResult"}));
  const std::string first = plugin.LastOrderId();
  // The configured kKill outweighs the tap: Decide is told kPay below, yet only the first of the
  // two payment messages arrives.
  plugin.SetPaymentSheet({.answer = Answer::kKill, .waitForTap = true});
  plugin.Call("Purchase", R"(["Pellacott.coins1"])");
  plugin.Decide(Answer::kPay);
  EXPECT_EQ(names(), Names{"SavePlayerPayData"});
  const std::string second = plugin.LastOrderId();

  // Each delivery is what lets the next login move on; without it the second login would hand back
  // the first order again. The first order counts as owed although both its payment messages were
  // sent.
  for (const std::string& owed : {first, second}) {
    plugin.Call("GameLogin");
    const Messages sent = plugin.TakeAll();
    // A login with nothing owed sends two messages, as the end of this test shows; an owed order
    // adds two more behind them.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2].name, "SavePlayerPayData");
    EXPECT_TRUE(sent[2].payload.starts_with(owed + "/123456789/")) << sent[2].payload;
    EXPECT_EQ(sent[3].name, "ReadAndroidPayID") << "the game is asked to settle it";
    EXPECT_EQ(Deliver(owed, "123456789"), "000");
  }
  plugin.Call("GameLogin");
  EXPECT_EQ(names(), (Names{"LoginSuccessCallBack", "EnterNextScene"}));
}

// A rewarded video's placeholder plays its polls and then answers, once.
TEST_F(OrderServerTest, AVideoPlaceholderAnswersOnceWhenItEnds) {
  plugin.SetVideoPolls(3);
  plugin.Call("ActiveRewardVideo");
  plugin.Call("ActiveRewardVideo");  // the same video
  std::vector<std::optional<PluginMessage>> polls;
  for (int i = 0; i < 5; ++i) polls.push_back(plugin.Poll());
  EXPECT_EQ(polls[0], std::nullopt);
  EXPECT_EQ(polls[1], std::nullopt);
  EXPECT_EQ(polls[2], (PluginMessage{"AdShowSuccessCallBack", "placeholder advertisement watched"}));
  EXPECT_EQ(polls[3], std::nullopt);
  // A second video queued behind the first would still have polls left after these five.
  EXPECT_EQ(plugin.VideoPollsLeft(), 0);
}

TEST_F(OrderServerTest, OrdersOutliveTheServer) {
  plugin.SetPaymentSheet({.answer = Answer::kKill});
  plugin.Call("Purchase", R"(["Pellacott.gems0"])");
  const std::string paid = plugin.LastOrderId();
  // The old server goes first, so that the new one opens the same folder alone. The plugin was
  // attached to the old server's orders and must not be used for purchases after this.
  server.reset();
  auto again = Server::Start({.dataDir = folder.Path()});
  ASSERT_TRUE(again) << again.Error();
  server = std::move(*again);
  // Url reads the address from the current server, so this already asks the new one.
  EXPECT_EQ(Query(paid, "123456789"), "000");
}

}  // namespace
}  // namespace sandbox::testing
