#pragma once
// The stand-in for the channel partner's plug-in. The game calls it by method
// name with its arguments as a JSON array of texts; it answers with messages,
// each a name and one text, that wait in a queue until the game takes them
// between frames. It logs in at once with a stable account id, shows no
// advertisement but a short placeholder for a rewarded video, and never
// quits the game. Its payment sheet takes no money: it stays open until the
// player taps pay, cancel or fail (or, set so, answers by itself: paid,
// cancelled, failed, or paid with the game closed before the answer
// arrives), records the order with the partner server's order book, and
// then tells the game what the partner's plug-in would. At each login it
// hands the game again the oldest paid order the game has not reported
// delivered, and asks the game to settle it. Without an order book every
// purchase comes back cancelled. Main thread only.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace sandbox {

class OrderBook;

// What the payment sheet does with the next purchases.
struct PaymentSheet {
  enum class Answer { kPay, kCancel, kFail, kKill };
  Answer answer = Answer::kPay;
  // The answer's messages wait this many polls before the game sees them.
  int delayPolls = 0;
  // The sheet shows and waits for the player's tap (Decide); `answer` is
  // then only what a tap on pay does (kPay, or kKill for a test).
  bool waitForTap = false;
};

// A purchase the sheet shows, waiting for the player.
struct OpenPayment {
  std::string product;
  int kind = 0;  // 1 coins, 2 gems, 3 month card, 4 a mini store pack
  int pack = 0;
};

struct PluginMessage {
  std::string name;
  std::string payload;
  bool operator==(const PluginMessage&) const = default;
};

class ChannelPlugin {
 public:
  // `accountId` is what a login reports; the queue starts with the message
  // that the plug-in has finished its set-up ("InitGameSdkSucceed").
  explicit ChannelPlugin(std::string accountId);

  // Calls a plug-in method; false (and a warning) for a method it does not have.
  bool Call(std::string_view method, std::string_view argsJson = "[]");

  // The oldest message not yet taken, if any.
  std::optional<PluginMessage> Poll();
  std::vector<PluginMessage> TakeAll();

  const std::string& AccountId() const { return accountId_; }
  // The statistics reports received ("Data_..." calls), newest last, at most a few hundred.
  const std::deque<std::string>& Reports() const { return reports_; }

  // Where orders are recorded and what the game's order queries address.
  void AttachOrders(OrderBook* orders, std::string serverUrl);
  void SetPaymentSheet(PaymentSheet sheet) { sheet_ = sheet; }
  // The purchase the sheet is showing, if any.
  const std::optional<OpenPayment>& Sheet() const { return open_; }
  // The player's tap on the open sheet: pay (as the sheet is set to), cancel
  // or fail; false when no sheet is open.
  bool Decide(PaymentSheet::Answer answer);

  // How many polls a rewarded video's placeholder plays before it answers
  // (0: at once); and whether one is playing, with the polls it has left.
  void SetVideoPolls(int polls) { videoPolls_ = polls; }
  int VideoPolls() const { return videoPolls_; }
  int VideoPollsLeft() const { return videoLeft_; }
  // The id of the last order the sheet took, paid or not.
  const std::string& LastOrderId() const { return lastOrderId_; }

  // What the partner's side can do on its own: log the player out, or switch
  // to another account.
  void Logout();
  void SwitchAccount(std::string accountId);

 private:
  using Method = void (ChannelPlugin::*)(std::string_view method, const std::vector<std::string>& args);
  struct MethodRow {
    std::string_view name;
    Method method;
  };
  static const std::vector<MethodRow>& Methods();

  void Send(std::string name, std::string payload = {});
  void Login(std::string_view, const std::vector<std::string>&);
  void Consent(std::string_view, const std::vector<std::string>&);
  void RefusePayment(std::string_view, const std::vector<std::string>&);
  void TakePayment(std::string_view, const std::vector<std::string>&);
  void TakeMonthPayment(std::string_view, const std::vector<std::string>&);
  void Answer(int kind, int pack, std::string_view product, PaymentSheet::Answer answer);
  void OpenOrAnswer(int kind, int pack, std::string_view product);
  void HandBackUndelivered();
  void SendLater(std::string name, std::string payload);
  void PlayPlaceholderAd(std::string_view, const std::vector<std::string>&);
  void RefuseAd(std::string_view, const std::vector<std::string>&);
  void Report(std::string_view, const std::vector<std::string>&);
  void StayOpen(std::string_view, const std::vector<std::string>&);
  void Note(std::string_view, const std::vector<std::string>&);

  std::string accountId_;
  std::deque<PluginMessage> queue_;
  std::deque<std::string> reports_;
  OrderBook* orders_ = nullptr;
  std::string serverUrl_;
  PaymentSheet sheet_;
  std::string lastOrderId_;
  std::optional<OpenPayment> open_;
  int videoPolls_ = 0;
  int videoLeft_ = 0;
  // Messages held back by the sheet's delay, each with the polls it still waits.
  std::deque<std::pair<int, PluginMessage>> held_;
};

// The account id a device logs in with: read from `file`, or made up once
// (nine digits) and written there, so that every run logs into the same
// account. A file that is empty or holds no id is set aside; then the first
// of `held` (the accounts whose progress the device holds, newest first) is
// taken again, so the progress is not orphaned, and only with none is a new
// account made.
platform::Result<std::string> StableAccountId(const std::filesystem::path& file,
                                              const std::vector<std::string>& held = {});

}  // namespace sandbox
