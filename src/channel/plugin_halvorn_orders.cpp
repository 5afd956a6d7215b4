// The bridge's orders: the pending records the plug-in leaves, the queries
// that settle them with the server, their recovery, and the reports of
// delivered orders. An order is granted only when it is this account's
// stored pending order, it has not been granted before, and the server says
// it is paid; the record goes only once the pack is granted or the server
// says the order will never be paid.

#include <fmt/format.h>

#include <charconv>
#include <memory>

#include "channel/account_requests.h"
#include "channel/account_server.h"
#include "channel/http_msg.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "startup/google_play_services.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"
#include "store/menu_pay.h"
#include "store/mini_store_script.h"

namespace kalvette {
namespace {

constexpr double kPollSeconds = 20;
constexpr double kPollInterval = 3;
constexpr double kFailLayerAt = 18;
constexpr std::string_view kMonthCard = "MonthCard";
constexpr double kCopyRetrySeconds = 1;
// A refused or failed upload of the grant's copy is tried again after this long.
constexpr double kUploadRetrySeconds = 10;

// Whether the account's local copy, as it is on disk now, holds the grant of the order.
bool LocalCopyHolds(std::string_view orderId) {
  std::optional<save::SaveDocument> copy = save::SaveDocument::Read(save::ReadSaveFile(save::LocalSavePath()));
  return copy && copy->HoldsGrantedOrder(orderId);
}

// The order screen's layers, on the scenes that have it.
void Layer(void (MenuPay::*show)()) {
  if (MenuPay* pay = MenuPay::instance()) (pay->*show)();
}
void Result(bool success) {
  if (MenuPay* pay = MenuPay::instance()) pay->StopLayer(success);
}

// Refusals that mean the order will never be paid to this account: no such
// order, another account's, one delivered already, or one whose payment
// failed. Any other refusal (the partner has not settled it yet) keeps the
// record for a later query.
bool NeverPaid(std::string_view code) { return code == "404" || code == "403" || code == "409" || code == "410"; }

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The stored pending order that a query names, when it may be granted.
std::optional<PayOrder> GrantableOrder(std::string_view address) {
  std::optional<std::string> id = PayOrders::QueriedOrderId(address);
  std::optional<PayOrder> order = PayOrders::Pending();
  if (!id || !order || order->orderId != *id) {
    platform::LogWarning("order query for an order that is not the stored pending order: ignored");
    return std::nullopt;
  }
  if (order->channelUid != VX_Data::UserOldID()) {
    platform::LogWarning("order {} belongs to another account: ignored", order->orderId);
    return std::nullopt;
  }
  if (PayOrders::WasGranted(order->orderId)) {
    platform::LogWarning("order {} was granted before: the record is dropped", order->orderId);
    PayOrders::ClearPending();
    // The partner handed it back because it never heard of the delivery: it is told again.
    if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->ReportDelivered(*order);
    return std::nullopt;
  }
  return order;
}

}  // namespace

void PluginHalvorn::SavePlayerPayData(std::string_view text) {
  if (!PayOrders::Parse(text)) {
    platform::LogWarning("pending order record not understood; not kept");
    return;
  }
  PayOrders::pending.Set(text);
}

void PluginHalvorn::DeletePlayerPayData(std::string_view) { ChannelDeleteAndroidPayData(); }
void PluginHalvorn::ChannelDeleteAndroidPayData() { PayOrders::ClearPending(); }

void PluginHalvorn::SavePlayerPayMonthData(std::string_view text) {
  if (!PayOrders::Parse(text)) {
    platform::LogWarning("pending month card record not understood; not kept");
    return;
  }
  PayOrders::pendingMonth.Set(text);
}

void PluginHalvorn::DeletePlayerPayMonthData(std::string_view) { PayOrders::pendingMonth.Set("null"); }

void PluginHalvorn::GetPlayerPayResult(std::string_view text) {
  playerPayNumber = text;
  StartRoutine(PollPayResult());
}

void PluginHalvorn::GetPlayerPayResultJY(std::string_view text) {
  playerPayNumber = text;
  StartRoutine(GetPlayerPayInquire(playerPayNumber, true));
}

void PluginHalvorn::GetPlayerPayResultXM(std::string_view text) {
  playerPayNumberXM = text;
  std::vector<std::string> parts = PayOrders::SplitString(text, ';');
  playerPayMsg = parts.size() > 1 ? parts[1] : std::string();
  StartRoutine(TrustedPayment(playerPayMsg));
}

// This channel's plug-in vouches for the payment itself; no query is sent.
platform::Routine PluginHalvorn::TrustedPayment(std::string message) {
  co_await platform::Seconds(0.5);
  if (message == kMonthCard) {
    const std::vector<std::string> parts = PayOrders::SplitString(playerPayNumberXM, ';');
    StartRoutine(PayMonthCardPlayer(parts[0]));
    co_return;
  }
  Result(true);
  PurchaseSuccessCallBack(message);
}

void PluginHalvorn::GetHuaWeiBuDanData(std::string_view text) {
  std::vector<std::string> parts = PayOrders::SplitString(text, '/');
  if (parts.size() < 2) return;
  if (parts[0] == "3" || parts[0] == kMonthCard) {
    std::optional<PayOrder> month = PayOrders::Parse(PayOrders::pendingMonth.Get());
    StartRoutine(PayMonthCardPlayer(month ? month->orderId : std::string()));
    return;
  }
  std::optional<int> pack = Digits(parts[1]);
  if (!pack) return;
  const std::optional<int> kind = Digits(parts[0]);
  if (!kind || (*kind != PayOrder::kCoins && *kind != PayOrder::kGems)) return;
  MarkOrder(*kind, *pack);
  PurchaseSuccessCallBack("HW");
  Result(true);
}

bool PluginHalvorn::MarkOrder(int kind, int pack) {
  comboOrder = -1;
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  if (kind == PayOrder::kCombo) {
    if (pack != 0 && pack != 1) return false;
    if (store) store->ClearMarks();
    if (MiniStoreScript* mini = MiniStoreScript::instance()) {
      mini->gemItem = true;
      mini->buycoinorgems = pack;
    } else {
      comboOrder = pack;  // found again where no mini store is open: granted all the same
    }
    return true;
  }
  if (!store) return false;
  store->coins = kind == PayOrder::kCoins;
  store->gems = kind == PayOrder::kGems;
  if (store->coins) store->buycoins = pack;
  if (store->gems) store->buygems = pack;
  return store->coins || store->gems;
}

bool PluginHalvorn::ReadAndroidPayID() {
  std::optional<PayOrder> order = PayOrders::Pending();
  if (!order) return false;
  // Another account's order is never granted here: a restore finds nothing to ask about.
  if (order->channelUid != VX_Data::UserOldID()) {
    platform::LogWarning("order {} belongs to another account: nothing to restore", order->orderId);
    return false;
  }
  MarkOrder(order->Kind(), order->PackIndex());
  playerPayNumber = AccountServer::Url(PayOrders::QueryPath(*order, GameChannel)) + ";" + order->pack;
  if (order->Kind() == PayOrder::kMonthCard) {
    StartRoutine(GetPlayerPayMonthInquire(*order));
    return true;
  }
  StartRoutine(GetPlayerPayInquire(playerPayNumber, false));
  return true;
}

bool PluginHalvorn::ReadAndroidPayMonthID() {
  std::optional<PayOrder> order = PayOrders::Parse(PayOrders::pendingMonth.Get());
  if (!order) return false;
  playerPayNumber = AccountServer::Url(PayOrders::QueryPath(*order, GameChannel)) + ";" + order->pack;
  StartRoutine(GetPlayerPayMonthInquire(*order));
  return true;
}

// A month card's order, asked about again: a paid one is registered, one
// that will never be paid is dropped, and no answer keeps it.
platform::Routine PluginHalvorn::GetPlayerPayMonthInquire(PayOrder order) {
  if (order.channelUid != VX_Data::UserOldID()) {
    platform::LogWarning("month card order {} belongs to another account: ignored", order.orderId);
    co_return;
  }
  platform::HttpRequest request =
      platform::HttpRequest::Get(AccountServer::Url(PayOrders::QueryPath(order, GameChannel)));
  if (IsEncrypt) AccountServer::Sign(request);
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(std::move(request));
  co_await platform::Until([reply] { return reply->done; });
  const ReplyOutcome outcome = ReadEnvelopeReply(*reply);
  if (outcome == ReplyOutcome::kError) co_return;
  if (outcome == ReplyOutcome::kPositive) {
    StartRoutine(PayMonthCardPlayer(order.orderId));
    co_return;
  }
  const std::optional<ReplyEnvelope> envelope = ParseEnvelope(reply->body);
  if (envelope && NeverPaid(envelope->code)) {
    Result(false);
    ClearMonthOrder(order.orderId);
  }
}

// The month card's registration: the server counts the card's days from
// now on. Nothing is granted here; the days are claimed on the card's own
// panel. The order number lets the server count one order once, so an
// order registered again after a kill adds no days.
platform::Routine PluginHalvorn::PayMonthCardPlayer(std::string orderId) {
  if (monthCardInFlight_) co_return;
  monthCardInFlight_ = true;
  platform::HttpFields fields{{"number", VX_Data::UserID()}};
  if (!orderId.empty()) fields.emplace_back("orderNumber", orderId);
  platform::HttpRequest request = platform::HttpRequest::PostForm(AccountServer::Url(HttpMsg::PayMonthCard), fields);
  AccountServer::Sign(request);
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(std::move(request));
  co_await platform::Until([reply] { return reply->done; });
  monthCardInFlight_ = false;
  if (!reply->ok) {
    iPlayerPayResult = 4;
    platform::LogInfo("month card registration: {}; the order is kept", DescribeFailure(*reply));
    co_return;
  }
  RegisterFirstRecharge();
  iPlayerPayResult = 1;
  Result(true);
  ClearMonthOrder(orderId);
}

// Drops the stored records of that month card order (either record, or any
// month card record when the order is not named).
void PluginHalvorn::ClearMonthOrder(std::string_view orderId) {
  std::optional<PayOrder> pending = PayOrders::Pending();
  if (pending && pending->Kind() == PayOrder::kMonthCard && (orderId.empty() || pending->orderId == orderId)) {
    ChannelDeleteAndroidPayData();
  }
  std::optional<PayOrder> month = PayOrders::Parse(PayOrders::pendingMonth.Get());
  if (month && (orderId.empty() || month->orderId == orderId)) PayOrders::pendingMonth.Set("null");
}

platform::Routine PluginHalvorn::PollPayResult() {
  double elapsed = 0;
  iPlayerPayResult = 0;
  Layer(&MenuPay::OpenLayer);
  while (elapsed < kPollSeconds) {
    co_await platform::Seconds(kPollInterval);
    if (iPlayerPayResult == 1 || iPlayerPayResult == 2) {
      elapsed = 30;
      continue;
    }
    StartRoutine(GetPlayerPayInquire(playerPayNumber, false));
    elapsed += kPollInterval;
    // The player is told; a later answer that the order is paid still grants it.
    if (elapsed == kFailLayerAt) Result(false);
  }
}

platform::Routine PluginHalvorn::GetPlayerPayInquire(std::string query, bool failLayer) {
  if (iPlayerPayResult == 1 || iPlayerPayResult == 2) co_await platform::NextFrame();
  std::vector<std::string> parts = PayOrders::SplitString(query, ';');
  const std::string address = parts[0];
  playerPayMsg = parts.size() > 1 ? parts[1] : std::string();
  std::optional<PayOrder> order = GrantableOrder(address);
  if (!order) co_return;
  // The request goes to this account's own order, whatever else the address carried.
  platform::HttpRequest request =
      platform::HttpRequest::Get(AccountServer::Url(PayOrders::QueryPath(*order, GameChannel)));
  if (IsEncrypt) AccountServer::Sign(request);
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(std::move(request));
  co_await platform::Until([reply] { return reply->done; });

  std::string why;
  const ReplyOutcome outcome = ReadEnvelopeReply(*reply, &why);
  if (outcome == ReplyOutcome::kError) {
    iPlayerPayResult = 4;
    platform::LogInfo("order query: {}; the order is kept", why);
    if (failLayer) Layer(&MenuPay::OpenBuyFailLayer);
    co_return;
  }
  // Another query of the same order may have settled it meanwhile.
  std::optional<PayOrder> still = PayOrders::Pending();
  if (!still || still->orderId != order->orderId) co_return;
  if (outcome == ReplyOutcome::kPositive) {
    // Queries overlap while polling; the first paid answer grants, the others find it under way.
    if (orderInGrant == order->orderId) co_return;
    if (playerPayMsg == kMonthCard || order->Kind() == PayOrder::kMonthCard) {
      StartRoutine(PayMonthCardPlayer(order->orderId));
      co_return;
    }
    // The record, not the last tap, names what was paid for.
    Result(true);
    if (!MarkOrder(order->Kind(), order->PackIndex())) co_return;
    orderInGrant = order->orderId;
    PurchaseSuccessCallBack(playerPayMsg);
    iPlayerPayResult = 1;
    co_return;
  }
  const std::optional<ReplyEnvelope> envelope = ParseEnvelope(reply->body);
  const std::string code = envelope ? envelope->code : std::string();
  if (NeverPaid(code)) {
    iPlayerPayResult = 2;
    Result(false);
    platform::LogInfo("order {} refused ({}); the record is dropped", order->orderId, code);
    ChannelDeleteAndroidPayData();
  } else {
    iPlayerPayResult = 4;
    platform::LogInfo("order {} not settled yet ({}); kept", order->orderId, code);
  }
}

void PluginHalvorn::FinishPaidOrder(int kind, int index, int amount) {
  std::optional<PayOrder> order = PayOrders::Pending();
  if (!order || order->Kind() != kind || order->PackIndex() != index) return;
  // Both land in the same commit of the store, so a kill cannot leave the order half finished.
  PayOrders::AddGranted(order->orderId);
  PayOrders::ClearPending();
  orderInGrant.clear();
  // The grant goes to the local copy at this frame's end, not at whatever save happens to come next.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  // A mini store pack is reported by its coins.
  StartRoutine(ReportOnceStored(order->orderId, order->channelUid, kind == PayOrder::kGems ? 2 : 1, amount));
}

// The server hears of a delivery only once the grant is in the device's
// store, in the local copy that a damaged store is restored from, and in the
// server's copy that is restored from when the local copy does not read
// either: a kill or damaged files before that leave the order paid and owed,
// so the partner hands it back and it is granted then; never delivered and
// forgotten. The local copy itself is read, since a frame's save may be held,
// replaced or not made at all (no document is built on the start screens);
// the server's copy counts only once the server took it. A server copy this
// run keeps as it is (one the game refused) takes no grant until the player
// sends this device's copy over it: the delivery is not held for it, and
// goes once the local copy holds the grant. So does one after a login whose
// download never read the server's copy, since nothing goes up in that run.
platform::Routine PluginHalvorn::ReportOnceStored(std::string orderNumber, std::string account, int kind, int amount) {
  if (!reportsWaiting_.insert(orderNumber).second) co_return;  // already waiting for this order's copies
  co_await platform::NextFrame();                              // the grant's frame has been committed
  save::SaveFileWriter& writer = save::SaveFileWriter::Get();
  const auto uploading = [] {
    CloudDataManager* cloud = platform::Instance<CloudDataManager>::Get();
    return cloud && cloud->UploadInFlight();
  };
  for (;;) {
    co_await platform::Until([&] { return !writer.Holding() && writer.Written() >= writer.Queued() && !uploading(); });
    if (!PayOrders::WasGranted(orderNumber)) {
      // The store lost the grant meanwhile (restored from an older copy): the order is owed, not delivered.
      platform::LogWarning("order {} is no longer granted here; its delivery is not reported", orderNumber);
      reportsWaiting_.erase(orderNumber);
      co_return;
    }
    CloudDataManager* cloud = CloudDataManager::Instance();
    if (!cloud) {  // no scene any more: the partner hands the order back at the next start
      reportsWaiting_.erase(orderNumber);
      co_return;
    }
    if (!LocalCopyHolds(orderNumber)) {
      cloud->SaveAllDataToCloud();
      co_await platform::Seconds(kCopyRetrySeconds);
      continue;
    }
    if (cloud->ServerCopyHoldsGrantedOrder(orderNumber) || CloudDataManager::serverCopyKept) break;
    // Nothing goes up before this run has read the server's copy. A login whose download ended
    // without it (failed, or given up by the player) sends nothing up at all this run: the local
    // copy is the one a lost store comes back from, so the delivery goes now, not at the next login.
    if (!CloudDataManager::downloadSettled) {
      if (saveInPlace_) break;
      co_await platform::Until([this] { return CloudDataManager::downloadSettled || saveInPlace_; });
      continue;
    }
    // The grant's own save was armed for the upload; one that was refused or never sent is sent again.
    GooglePlayServices::isLoadCalled = true;
    cloud->SaveAllDataToCloud();
    co_await platform::NextFrame();  // the document is built and offered at the frame's end
    co_await platform::Until([&] { return !uploading(); });
    cloud = CloudDataManager::Instance();
    if (cloud && !cloud->ServerCopyHoldsGrantedOrder(orderNumber)) co_await platform::Seconds(kUploadRetrySeconds);
  }
  reportsWaiting_.erase(orderNumber);
  co_await PayTongJi(std::move(orderNumber), std::move(account), kind, amount);
}

void PluginHalvorn::ReportDelivered(const PayOrder& order) {
  const int kind = order.Kind();
  if (kind != PayOrder::kCoins && kind != PayOrder::kGems && kind != PayOrder::kCombo) return;
  const int amount = InAppPurchaseScript::OrderAmount(kind, order.PackIndex());
  StartRoutine(ReportOnceStored(order.orderId, order.channelUid, kind == PayOrder::kGems ? 2 : 1, amount));
}

void PluginHalvorn::SendPayTongJi(std::string_view text) {
  std::vector<std::string> parts = PayOrders::SplitString(text, ';');
  if (parts.size() < 2 || parts[1].size() < 2) return;
  const std::optional<int> kind = Digits(parts[1].substr(0, 1));
  const std::optional<int> amount = Digits(parts[1].substr(1));
  if (!kind || !amount) return;
  StartRoutine([](PluginHalvorn* self, std::string number, int k, int a) -> platform::Routine {
    co_await platform::Seconds(1.5);
    co_await self->PayTongJi(std::move(number), VX_Data::UserOldID(), k, a);
  }(this, parts[0], *kind, *amount));
}

// The order totals report: the server notes the order as delivered. The
// account is the one the partner knows, the channel's own id.
platform::Routine PluginHalvorn::PayTongJi(std::string orderNumber, std::string account, int kind, int amount) {
  const char* type = GameChannel == GameChannels::MiGu ? "MG" : HWBuDanBtn ? "HW" : "quick";
  platform::HttpRequest request = platform::HttpRequest::PostForm(AccountServer::Url(HttpMsg::OrderTotalUpdate),
                                                                  {{"number", account},
                                                                   {"orderNumber", orderNumber},
                                                                   {kind == 1 ? "jb" : "zs", std::to_string(amount)},
                                                                   {"type", type}});
  if (IsEncrypt) AccountServer::Sign(request);
  co_await AwaitReply(std::move(request), [](const platform::HttpReply&) {});
}

void PluginHalvorn::GetPlayerPayFail(std::string_view text) {
  platform::LogInfo("purchase failed: {}", text);
  Layer(&MenuPay::OpenBuyFailLayer);
  if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) store->ClearMarks();
  if (MiniStoreScript* mini = MiniStoreScript::instance()) mini->gemItem = false;
}

// That channel's purchase report: the purchase token and the product id, for
// the server's books; its answer is not used.
void PluginHalvorn::SendPayTongJiHW(std::string_view text) {
  std::vector<std::string> parts = PayOrders::SplitString(text, ';');
  const std::string token = parts.empty() ? std::string() : parts[0];
  const std::string product = parts.size() > 1 ? parts[1] : std::string();
  platform::HttpRequest request = platform::HttpRequest::Get(AccountServer::Url(fmt::format(
      "{}number={}&purchaseToken={}&productId={}", HttpMsg::HWCheckPay, AccountServer::UrlEncode(VX_Data::UserOldID()),
      AccountServer::UrlEncode(token), AccountServer::UrlEncode(product))));
  if (IsEncrypt) AccountServer::Sign(request);
  StartRoutine(AwaitReply(std::move(request), [](const platform::HttpReply&) {}));
}

}  // namespace kalvette
