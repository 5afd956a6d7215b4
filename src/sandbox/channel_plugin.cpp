/*
 * Plays the game's channel plug-in: Call looks a method name up in a table and runs its handler,
 * and handlers answer by queueing named messages that the game collects through Poll. Payment and
 * advertisement answers can be held back for a number of polls, so Poll is also the clock here.
 * Purchases are recorded in the attached order book before any answer about them goes out, and a
 * login hands an undelivered order back. StableAccountId, apart from the class, finds or makes the
 * account id that is kept in a file.
 */
#include "sandbox/channel_plugin.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <random>

#include "platform/files.h"
#include "sandbox/call_args.h"
#include "sandbox/checked_database.h"
#include "sandbox/order_book.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {
namespace {

constexpr std::size_t kMaxReports = 500;
constexpr std::size_t kMaxAccountIdBytes = 64;

// Accepts 1 to 64 letters or digits. Separators such as the slash in the pay records, spaces and
// line ends are refused.
bool PlainId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxAccountIdBytes &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

// The start-up message is queued at construction, so it comes ahead of whatever later calls send.
ChannelPlugin::ChannelPlugin(std::string accountId) : accountId_(std::move(accountId)) { Send("InitGameSdkSucceed"); }

const std::vector<ChannelPlugin::MethodRow>& ChannelPlugin::Methods() {
  // Built once, on first use, and shared by all instances. Call compares names exactly, so the odd
  // spellings are part of the interface and must stay as they are.
  static const std::vector<MethodRow> kMethods = {
      {"GameLogin", &ChannelPlugin::Login},
      {"GameQx", &ChannelPlugin::Consent},
      {"Purchase", &ChannelPlugin::TakePayment},
      {"PurchaseMonth", &ChannelPlugin::TakeMonthPayment},
      {"ActiveRewardVideo", &ChannelPlugin::PlayPlaceholderAd},
      {"ActiveBanner", &ChannelPlugin::RefuseAd},
      {"ActiveInterstitial", &ChannelPlugin::RefuseAd},
      {"ActiveNative", &ChannelPlugin::RefuseAd},
      {"Data_Event", &ChannelPlugin::Report},
      {"Data_UseItem", &ChannelPlugin::Report},
      {"Data_LevelBegin", &ChannelPlugin::Report},
      {"Data_LevelCompleted", &ChannelPlugin::Report},
      {"ExitGame", &ChannelPlugin::StayOpen},
      {"PlayerClickExit", &ChannelPlugin::StayOpen},
      {"PlayerClickExitYszc", &ChannelPlugin::StayOpen},
      // The rest only say they were called: role reports, the channel's own
      // order checks (there are no orders), and buttons nothing needs here.
      {"FirstCreatePlayerRole", &ChannelPlugin::Note},
      {"ScendCreatePlayerRole", &ChannelPlugin::Note},
      {"SendBuDanYanZheng", &ChannelPlugin::Note},
      {"OnClickBuDanYanZheng", &ChannelPlugin::Note},
      {"Redeem", &ChannelPlugin::Note},
      {"GetProductionInfo", &ChannelPlugin::Note},
      {"RestorePruchase", &ChannelPlugin::Note},
      {"UploadGameData", &ChannelPlugin::Note},
      {"DownloadGameData", &ChannelPlugin::Note},
      {"PellacottLogin", &ChannelPlugin::Note},
      {"PellacottLogout", &ChannelPlugin::Note},
      {"RateGame", &ChannelPlugin::Note},
      {"ShareGame", &ChannelPlugin::Note},
      {"OpenGameCommunity", &ChannelPlugin::Note},
  };
  return kMethods;
}

// True means that the name was found, not that the action worked. Arguments that are not a JSON
// array still reach the handler, as an empty list, so handlers must check before they index.
bool ChannelPlugin::Call(std::string_view method, std::string_view argsJson) {
  for (const MethodRow& row : Methods()) {
    if (row.name == method) {
      (this->*row.method)(method, CallArguments("plug-in method", method, argsJson));
      return true;
    }
  }
  SandboxWarning("the plug-in has no method {}", method);
  return false;
}

// Each call is one tick: it advances the video and the held messages first, then gives out at most
// one message. A message held for 3 polls can therefore come back from the third call at the
// earliest, and later if others are queued before it.
std::optional<PluginMessage> ChannelPlugin::Poll() {
  // The video's placeholder plays to its end, then says it was watched.
  if (videoLeft_ > 0 && --videoLeft_ == 0) Send("AdShowSuccessCallBack", "placeholder advertisement watched");
  for (auto& [wait, message] : held_) --wait;
  // Only the front is tested, so held messages keep the order they were sent in, even if a later
  // one has run down its wait sooner.
  while (!held_.empty() && held_.front().first <= 0) {
    queue_.push_back(std::move(held_.front().second));
    held_.pop_front();
  }
  if (queue_.empty()) return std::nullopt;
  PluginMessage message = std::move(queue_.front());
  queue_.pop_front();
  return message;
}

// Empties the ready queue only. Held messages and a playing video stay as they are and do not
// advance, since no poll is counted.
std::vector<PluginMessage> ChannelPlugin::TakeAll() {
  std::vector<PluginMessage> all(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_.clear();
  return all;
}

void ChannelPlugin::Logout() { Send("ChannelGame_Logout", "s"); }

void ChannelPlugin::SwitchAccount(std::string accountId) {
  // Set before sending, because the message carries the new id.
  accountId_ = std::move(accountId);
  Send("ChannelGame_LogoutChange", accountId_);
}

void ChannelPlugin::Send(std::string name, std::string payload) {
  queue_.push_back({std::move(name), std::move(payload)});
}

void ChannelPlugin::Login(std::string_view, const std::vector<std::string>&) {
  // The order of these messages is the order in which the game sees them: login, then scene
  // change, then any order left to settle.
  Send("LoginSuccessCallBack", accountId_);
  Send("EnterNextScene", accountId_);
  HandBackUndelivered();
}

// An order paid while the game was closing, or whose delivery the game never
// reported, is handed to the game again as its pending record, and the game
// is asked to settle it with the server.
void ChannelPlugin::HandBackUndelivered() {
  if (!orders_) return;
  auto orders = orders_->OfAccount(accountId_);
  if (!orders) return SandboxError("plug-in login: {}", orders.Error());
  for (const OrderRecord& order : *orders) {
    // Only paid orders still need delivery. Kind 3, the month card, is left out, as the record
    // sent below is the one for packs.
    if (order.state != OrderState::kPaid || order.kind == 3) continue;
    Send("SavePlayerPayData", fmt::format("{}/{}/{}/{}", order.orderId, accountId_, order.kind, order.pack));
    Send("ReadAndroidPayID");
    // At most one order is handed back per login: the first match in the order the book lists
    // them.
    return;
  }
}

void ChannelPlugin::Consent(std::string_view, const std::vector<std::string>&) { Send("QuickSDK_Yes"); }

void ChannelPlugin::RefusePayment(std::string_view method, const std::vector<std::string>& args) {
  SandboxInfo("plug-in {}({}): the sandbox takes no payments; cancelled", method, JoinArguments(args));
  Send("PurchaseFailedCallBack", "cancelled: no payments in the sandbox");
}

// Without a book, purchases are cancelled and logins hand nothing back. The pointer is kept and
// used by later payments and logins, so the book must outlive that use.
void ChannelPlugin::AttachOrders(OrderBook* orders, std::string serverUrl) {
  orders_ = orders;
  serverUrl_ = std::move(serverUrl);
}

namespace {

// The products the game sells, as its purchase controller names them: the
// prefix, then the pack index in decimal.
std::optional<std::pair<int, int>> ProductPack(std::string_view product) {
  static constexpr std::pair<std::string_view, int> kPrefixes[] = {
      {"Pellacott.coins", 1}, {"Pellacott.gems", 2}, {"combo_pack_cms_", 4}};
  for (auto [prefix, kind] : kPrefixes) {
    if (!product.starts_with(prefix)) continue;
    std::string_view digits = product.substr(prefix.size());
    int pack = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pack);
    // The whole rest of the name must be used up by the number: "combo_pack_cms_7" gives kind 4
    // and pack 7, while "combo_pack_cms_7x" stops before the x and is refused. So are an empty
    // rest and one longer than three characters.
    if (!digits.empty() && digits.size() <= 3 && error == std::errc() && end == digits.data() + digits.size())
      return std::pair{kind, pack};
  }
  return std::nullopt;
}

}  // namespace

void ChannelPlugin::TakePayment(std::string_view method, const std::vector<std::string>& args) {
  if (!orders_) return RefusePayment(method, args);
  const std::string product = args.empty() ? std::string() : args[0];
  std::optional<std::pair<int, int>> pack = ProductPack(product);
  if (!pack) {
    SandboxWarning("plug-in Purchase({}): no such product", product);
    // An unknown product is refused before the order book is touched, so it leaves no order
    // behind.
    return SendLater("PurchaseFailedCallBack", "failed: no such product");
  }
  OpenOrAnswer(pack->first, pack->second, product);
}

// The month card's product is the partner's own.
void ChannelPlugin::TakeMonthPayment(std::string_view method, const std::vector<std::string>& args) {
  if (!orders_) return RefusePayment(method, args);
  // Kind 3 marks the month card through all the code below; it has no pack index, so 0 is passed.
  OpenOrAnswer(3, 0, "MonthCard");
}

void ChannelPlugin::OpenOrAnswer(int kind, int pack, std::string_view product) {
  // Without a tap to wait for, the preset answer applies at once. Otherwise the purchase stays in
  // open_ until Decide is called, and no order exists until then.
  if (!sheet_.waitForTap) return Answer(kind, pack, product, sheet_.answer);
  // One sheet at a time: a purchase asked for over an open sheet replaces it, and the first is cancelled.
  if (open_) SendLater("PurchaseFailedCallBack", "cancelled");
  open_ = OpenPayment{std::string(product), kind, pack};
}

bool ChannelPlugin::Decide(PaymentSheet::Answer answer) {
  if (!open_) return false;
  // Taken out and cleared before answering, so one sheet cannot be decided twice.
  OpenPayment payment = std::move(*open_);
  open_.reset();
  using A = PaymentSheet::Answer;
  // A tap on pay becomes kKill when the sheet is set up for that; cancel and fail pass through
  // unchanged.
  if (answer == A::kPay) answer = sheet_.answer == A::kKill ? A::kKill : A::kPay;
  Answer(payment.kind, payment.pack, payment.product, answer);
  return true;
}

void ChannelPlugin::Answer(int kind, int pack, std::string_view product, PaymentSheet::Answer answer) {
  using A = PaymentSheet::Answer;
  const bool paid = answer == A::kPay || answer == A::kKill;
  // Cancelled and declined payments are recorded too, as failed orders. kKill counts as paid,
  // which is what lets a later login find a pack order and hand it back.
  auto order = orders_->Create(accountId_, product, kind, pack, paid ? OrderState::kPaid : OrderState::kFailed);
  if (!order) {
    SandboxError("plug-in payment: {}", order.Error());
    return SendLater("PurchaseFailedCallBack", "failed: the partner could not record the order");
  }
  lastOrderId_ = order->orderId;
  if (answer == A::kCancel) return SendLater("PurchaseFailedCallBack", "cancelled");
  if (answer == A::kFail) return SendLater("PurchaseFailedCallBack", "failed: the payment was declined");
  const std::string message = kind == 3 ? std::string("MonthCard") : std::to_string(pack);
  // Fields are order id, account, kind and pack. Order "A1" of account 123456789 for pack 5 of
  // kind 2 gives "A1/123456789/2/5"; a month card ends in "3/MonthCard".
  const std::string record = fmt::format("{}/{}/{}/{}", order->orderId, accountId_, kind, message);
  // The pending record goes out ahead of the payment result, so the game has it before it is told
  // to query the order.
  SendLater(kind == 3 ? "SavePlayerPayMonthData" : "SavePlayerPayData", record);
  // Closed before the answer: the order is paid and stored, and nothing more arrives.
  if (answer == A::kKill) return;
  // The month card's payment the plug-in vouches for itself: the game asks no order query.
  if (kind == 3) return SendLater("GetPlayerPayResultXM", fmt::format("{};{}", order->orderId, message));
  // Before the semicolon stands the address at which to query the order, after it the pack index.
  SendLater("GetPlayerPayResult", fmt::format("{}/api/order/getByMG?orderId={}&channelUid={};{}", serverUrl_,
                                              order->orderId, accountId_, message));
}

void ChannelPlugin::SendLater(std::string name, std::string payload) {
  // Without a delay the message joins the ready queue directly; otherwise Poll moves it there once
  // its count runs out.
  if (sheet_.delayPolls <= 0) return Send(std::move(name), std::move(payload));
  held_.push_back({sheet_.delayPolls, {std::move(name), std::move(payload)}});
}

// A short stand-in for a rewarded video, always watched to the end. A video
// asked for while one plays is the same video: it answers once.
void ChannelPlugin::PlayPlaceholderAd(std::string_view, const std::vector<std::string>&) {
  if (videoLeft_ > 0) return;
  // With no playing time set, the reward comes at once instead of from Poll's countdown.
  if (videoPolls_ <= 0) return Send("AdShowSuccessCallBack", "placeholder advertisement watched");
  videoLeft_ = videoPolls_;
}

void ChannelPlugin::RefuseAd(std::string_view, const std::vector<std::string>&) {
  Send("AdLoadFailedCallBack", "no advertisements in the sandbox");
}

void ChannelPlugin::Report(std::string_view method, const std::vector<std::string>& args) {
  reports_.push_back(fmt::format("{}({})", method, JoinArguments(args)));
  // Drops the oldest entry, so the list holds the latest 500 reports and cannot grow without end.
  if (reports_.size() > kMaxReports) reports_.pop_front();
}

void ChannelPlugin::StayOpen(std::string_view method, const std::vector<std::string>&) {
  SandboxInfo("plug-in {}: the sandbox leaves closing the game to the player", method);
}

void ChannelPlugin::Note(std::string_view method, const std::vector<std::string>& args) {
  SandboxInfo("plug-in {}({})", method, JoinArguments(args));
}

// Tries three sources in turn: the id in the file, the first plain id in held, then a new random
// one. Failing to write the file is noted but is no failure here; the id is still returned.
platform::Result<std::string> StableAccountId(const std::filesystem::path& file, const std::vector<std::string>& held) {
  if (std::optional<platform::Bytes> bytes = platform::ReadFile(file)) {
    // The file is written with a line end, which has to come off before the check, as PlainId
    // refuses white space.
    std::string id(bytes->begin(), bytes->end());
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (PlainId(id)) return id;
    // Moved away first, since a new id is written to the same path below.
    std::optional<std::filesystem::path> moved = platform::SetAsideDamaged(file);
    SandboxWarning("{} does not hold an account id; set aside as {}", file.string(),
                   moved ? moved->string() : std::string("(it could not be moved)"));
  }
  // The order of held matters: the first plain id wins, and the others are not looked at.
  for (const std::string& id : held) {
    if (!PlainId(id)) continue;
    SandboxWarning("logging in again as {}, the account whose progress this device holds", id);
    if (platform::Status written = platform::WriteFileAtomic(file, id + "\n"); !written)
      NoteKeptInMemory(file, written.Error());
    return id;
  }
  std::random_device device;
  // The first digit is never 0, so a new id is a nine-digit number from 100000000 to 999999999.
  std::uniform_int_distribution<int> first(1, 9), digit(0, 9);
  std::string id = std::to_string(first(device));
  while (id.size() < 9) id += std::to_string(digit(device));
  // A login that cannot be kept serves this session; the next start makes another.
  if (platform::Status written = platform::WriteFileAtomic(file, id + "\n"); !written)
    NoteKeptInMemory(file, written.Error());
  return id;
}

}  // namespace sandbox
