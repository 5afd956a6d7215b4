/*
 * Asks the welfare server about the first-recharge activity and the account's record, fills the
 * reward panel from the answers and pays the coins and gems. Payment rests on two saved marks:
 * firstPayClaim is set before a claim goes out, so a claim whose answer got lost can still be paid
 * from the record, and saveFirstPay is set with the payment and bars another. LoadPanel or the
 * catch-up in CheckRecord has to store the amounts before Pay runs, since Pay grants whatever the
 * two sums hold.
 */
#include "channel/first_pay.h"

#include <nlohmann/json.hpp>

#include "channel/channel_keys.h"
#include "channel/http_msg.h"
#include "channel/plugin_halvorn.h"
#include "channel/welfare_server.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui_label.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

using nlohmann::json;

platform::Ref<FirstPay>& Registered() {
  static platform::Ref<FirstPay> ref;
  return ref;
}

bool Encrypt() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  return bridge && bridge->IsEncrypt;
}

platform::HttpRequest ConfigurationRequest() {
  return Welfare::Post(HttpMsg::CheckGameActivityState, {{"type", std::string(FirstPay::kActivity)}}, Encrypt());
}

platform::HttpRequest RecordRequest() {
  return Welfare::Post(HttpMsg::CheckPlayerFirstAward, {{"number", VX_Data::UserID()}}, Encrypt());
}

// Parsing runs with exceptions off, so a malformed body gives a value that is no object. That, and
// a missing or non-object data field, come back as an empty object in which lookups find nothing.
json Data(const std::string& body) {
  json doc = json::parse(body, nullptr, false);
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_object()) return json::object();
  return doc["data"];
}

// A missing key and a non-string value both read as empty text: a quoted "600" comes back as 600,
// an unquoted one does not.
std::string TextOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The record says the reward was received.
bool Received(const std::string& body) {
  // Only the JSON boolean true counts; the text "true" or the number 1 reads as not received.
  json data = Data(body);
  auto it = data.find("status");
  return it != data.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

FirstPay* FirstPay::Instance() { return Registered().Get(); }

void FirstPay::Awake() { Registered() = this; }

void FirstPay::Start() {
  StartRoutine(CheckActivityOpen());
  StartRoutine(CheckRecord());
}

platform::Routine FirstPay::CheckActivityOpen() {
  co_await Welfare::Send(ConfigurationRequest(), [this](const platform::HttpReply& reply) {
    if (Welfare::Read(reply) != Welfare::Outcome::kReply) {
      Welfare::Show(BtnAward, !ChannelKeys::saveFirstPay.Exists());
      return;
    }
    Welfare::CloseHints();
    std::optional<bool> ended = Welfare::Ended(TextOf(Data(reply.body), "endTime"));
    if (!ended) return;
    if (*ended) {
      // From here on ShowFirstPay and OfferFirstPay return at once.
      bCloseActivity = true;
      Welfare::Show(BtnAward, false);
    } else {
      Welfare::Show(BtnAward, !ChannelKeys::saveFirstPay.Exists());
    }
  });
}

platform::Routine FirstPay::CheckRecord() {
  co_await Welfare::Send(RecordRequest(), [this](const platform::HttpReply& reply) {
    if (Welfare::Read(reply) != Welfare::Outcome::kReply) return;
    // Set for any usable reply, whatever its status: LayOutParts reads this mark as paid.
    ChannelKeys::playerFirstPaySucceed.Set(1);
    const bool received = Received(reply.body);
    // A claim of this device that the server took while the game was away is paid now.
    if (received && ChannelKeys::firstPayClaim.Exists() && !ChannelKeys::saveFirstPay.Exists()) {
      // The component goes in as a parameter because the closure is gone once this statement ends,
      // while the routine runs on: parameters are copied into the coroutine's frame, captures are
      // not.
      StartRoutine([](FirstPay* self) -> platform::Routine {
        // The amounts come with the configuration.
        co_await Welfare::Send(ConfigurationRequest(), [self](const platform::HttpReply& config) {
          if (Welfare::Read(config) != Welfare::Outcome::kReply) return;
          json rewards = Data(config.body).value("rewards", json::array());
          if (!rewards.is_array() || rewards.size() < 2) return;
          std::optional<int> coins = Welfare::Decimal(TextOf(rewards[0], "content"));
          std::optional<int> gems = Welfare::Decimal(TextOf(rewards[1], "content"));
          // Checked again: a claim may have paid while the configuration was on its way.
          if (!coins || !gems || ChannelKeys::saveFirstPay.Exists()) return;
          self->iConsSum = *coins;
          self->iGemsSum = *gems;
          self->Pay();
        });
      }(this));
      // saveFirstPay is left unset here; setting it now would make the check before Pay drop the
      // payment.
      return;
    }
    if (!received) ChannelKeys::firstPayClaim.Delete();
    // Received with no claim pending on this device, or already paid: the reward is marked as
    // taken and nothing is granted.
    if (received) ChannelKeys::saveFirstPay.Set(1);
  });
}

void FirstPay::ShowFirstPay() {
  if (bCloseActivity) return;
  Welfare::OpenLoading();
  StartRoutine(LoadPanel(true));
}

void FirstPay::OfferFirstPay() {
  if (bCloseActivity) return;
  StartRoutine(LoadPanel(false));
}

platform::Routine FirstPay::LoadPanel(bool asked) {
  platform::HttpReply reply;
  // The handler just copies the reply out, because the wait for the finger is a co_await and must
  // stand in the routine itself.
  co_await Welfare::Send(ConfigurationRequest(), [&reply](const platform::HttpReply& got) { reply = got; });
  // Unasked, it waits for a touch under way to end: shown under the finger,
  // it would take the tap the player meant for the screen below.
  if (!asked) co_await platform::Until([] { return !platform::Input::PointerHeld(); });
  if (Welfare::Read(reply) != Welfare::Outcome::kReply) {
    Welfare::OpenError();
    co_return;
  }
  Welfare::CloseHints();
  json data = Data(reply.body);
  json rewards = data.value("rewards", json::array());
  if (!rewards.is_array() || rewards.size() < 2 || !rewards[0].is_object() || !rewards[1].is_object()) co_return;
  Welfare::SetText(ShowTitle, TextOf(data, "title"));
  Welfare::SetText(ShowCons, TextOf(rewards[0], "name"));
  Welfare::SetText(ShowGems, TextOf(rewards[1], "name"));
  std::optional<int> coins = Welfare::Decimal(TextOf(rewards[0], "content"));
  std::optional<int> gems = Welfare::Decimal(TextOf(rewards[1], "content"));
  if (!coins || !gems) co_return;
  iConsSum = *coins;
  iGemsSum = *gems;
  Welfare::Show(FirstPayLayer, true);
  LayOutParts();
}

// Exactly one of the three parts shows: the pay part without a payment, the claim button when paid
// and unclaimed, the claimed one when both marks exist.
void FirstPay::LayOutParts() {
  const bool paid = ChannelKeys::playerFirstPaySucceed.Exists();
  const bool claimed = ChannelKeys::saveFirstPay.Exists();
  Welfare::Show(PayChild, !paid);
  Welfare::Show(GetAwardYes, paid && !claimed);
  Welfare::Show(GetAwardNo, paid && claimed);
}

void FirstPay::OnClickGetAward() {
  // One claim at a time, and none once the reward is taken.
  if (claiming_ || ChannelKeys::saveFirstPay.Exists()) return;
  claiming_ = true;
  Welfare::OpenLoading();
  StartRoutine(Claim());
}

platform::Routine FirstPay::Claim() {
  // Set before the request leaves, so that CheckRecord can settle the claim if the game closes
  // before the answer.
  ChannelKeys::firstPayClaim.Set(1);
  Welfare::Outcome outcome = Welfare::Outcome::kFailed;
  co_await Welfare::Send(Welfare::Post(HttpMsg::ReceiveFirstRecharge, {{"number", VX_Data::UserID()}}, Encrypt()),
                         [&outcome](const platform::HttpReply& reply) {
                           outcome = Welfare::Read(reply);
                           if (outcome == Welfare::Outcome::kReply) platform::LogInfo("领取成功={}", reply.body);
                         });
  if (outcome == Welfare::Outcome::kReply) {
    Welfare::CloseHints();
    Pay();
    claiming_ = false;
    co_return;
  }
  if (outcome == Welfare::Outcome::kRefused) {
    // Refused: nothing is paid and the reward stays claimable.
    ChannelKeys::firstPayClaim.Delete();
    Welfare::OpenError();
    claiming_ = false;
    co_return;
  }
  // No usable answer: the record tells whether the server took the claim.
  co_await ReadAfterClaim();
  claiming_ = false;
}

platform::Routine FirstPay::ReadAfterClaim() {
  co_await Welfare::Send(RecordRequest(), [this](const platform::HttpReply& reply) {
    if (Welfare::Read(reply) == Welfare::Outcome::kReply && Received(reply.body) &&
        !ChannelKeys::saveFirstPay.Exists()) {
      Welfare::CloseHints();
      Pay();
      return;
    }
    // The claim's mark stays: a claim that timed out may still reach the server.
    Welfare::OpenError();
  });
}

// The reward and its mark land in the same frame, with a save asked for.
void FirstPay::Pay() {
  // No mark or amount is checked here: the paths that lead here have tested saveFirstPay before,
  // and the sums are 0 until a configuration has been read.
  ChannelKeys::saveFirstPay.Set(1);
  ChannelKeys::firstPayClaim.Delete();
  Welfare::Grant(iConsSum, iGemsSum, mainmenuCons, mainmenuGems);
  Welfare::Show(GetAwardNo, true);
  Welfare::Show(GetAwardYes, false);
}

// Hides the layer and nothing else; a claim under way keeps its claiming_ flag.
void FirstPay::OnClickClosePay() { Welfare::Show(FirstPayLayer, false); }
void FirstPay::OnClickJump() { Welfare::Show(FirstPayLayer, false); }

}  // namespace kalvette
