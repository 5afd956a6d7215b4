/*
 * Drives the month card panel from four server queries: the configuration, the days left, today's
 * claim state and the claim itself. Opening runs the first three in turn under one loading hint,
 * which the step that ends the chain takes down or replaces with the error. A claim sets the
 * monthCardClaim mark before it is sent, and Paid removes the mark and grants the amounts, so a
 * claim whose answer was lost can be settled by a later look at the claim state.
 */
#include "channel/month_card_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "channel/account_server.h"
#include "channel/channel_keys.h"
#include "channel/http_msg.h"
#include "channel/plugin_halvorn.h"
#include "channel/welfare_server.h"
#include "platform/log.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

using nlohmann::json;

platform::Ref<MonthCardData>& Registered() {
  static platform::Ref<MonthCardData> ref;
  return ref;
}

// The month card's requests are always signed.
platform::HttpRequest Request(std::string_view path, const platform::HttpFields& fields) {
  return Welfare::Post(path, fields, true);
}
platform::HttpRequest ConfigurationRequest() {
  return Request(HttpMsg::CheckMonthCardActivity, {{"type", std::string(MonthCardData::kActivity)}});
}
platform::HttpRequest AccountRequest(std::string_view path) { return Request(path, {{"number", VX_Data::UserID()}}); }

// A body that is no JSON, or whose data is missing or no object, gives an empty object rather than
// an exception, so lookups on it fall to their defaults.
json Data(const std::string& body) {
  json doc = json::parse(body, nullptr, false);
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_object()) return json::object();
  return doc["data"];
}

std::string TextOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Hands the bridge one line of address, result and body, as in address|成功=body; without a bridge
// it does nothing.
void Diagnose(std::string_view path, std::string_view result, std::string_view body) {
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) {
    bridge->ShowGameError(fmt::format("{}|{}={}", AccountServer::Url(path), result, body));
  }
}

void ShowImage(const platform::Ref<platform::UiImage>& image, bool shown) {
  if (image) image->node().SetActive(shown);
}

void Place(const platform::Ref<platform::UiImage>& image, float x, float y) {
  if (!image) return;
  if (auto* rect = image->node().GetComponent<platform::UiRect>()) rect->anchoredPosition = {x, y};
}

}  // namespace

MonthCardData* MonthCardData::Instance() { return Registered().Get(); }

void MonthCardData::Awake() { Registered() = this; }

void MonthCardData::Start() {
  iAddTextureSum = 0;
  StartRoutine(CheckActivity());
}

// The list's shape and both amounts are checked before anything is stored or loaded, so false
// leaves the component's state untouched. Elements 0 and 1 give the coins and gems, and each of
// the first four gives a picture.
bool MonthCardData::TakeConfiguration(const std::string& body) {
  json rewards = Data(body).value("rewards", json::array());
  if (!rewards.is_array() || rewards.size() < 4) return false;
  for (const json& reward : rewards) {
    if (!reward.is_object()) return false;
  }
  std::optional<int> coins = Welfare::Decimal(TextOf(rewards[0], "content"));
  std::optional<int> gems = Welfare::Decimal(TextOf(rewards[1], "content"));
  if (!coins || !gems) return false;
  iConsSum = *coins;
  iGemsSum = *gems;
  // Same order as the server's list: element 0 is the background, 1 the claim button, 2 the
  // claimed one, 3 the buy button.
  const platform::Ref<platform::UiImage> images[] = {Background, BtnGetAward, BtnNoGet, BtnBuy};
  for (int i = 0; i < 4; ++i) {
    // Each picture loads in its own routine and only a success is counted. With 3 of 4 loaded, the
    // next opening takes the configuration again.
    StartRoutine(
        Welfare::LoadPicture(TextOf(rewards[static_cast<std::size_t>(i)], "img"), images[i], 0.4f, [this](bool loaded) {
          if (loaded) ++iAddTextureSum;
        }));
  }
  return true;
}

platform::Routine MonthCardData::CheckActivity() {
  co_await Welfare::Send(ConfigurationRequest(), [this](const platform::HttpReply& reply) {
    if (Welfare::Read(reply) != Welfare::Outcome::kReply) return platform::LogInfo("查询=1{}", reply.body);
    std::optional<bool> ended = Welfare::Ended(TextOf(Data(reply.body), "endTime"));
    if (!ended) return;
    if (*ended) return Welfare::Show(BtnMonthAward, false);
    // The result can be dropped: while fewer than four pictures are counted, opening the panel
    // tries again.
    TakeConfiguration(reply.body);
  });
}

void MonthCardData::OnClickOpenMonthLayer() {
  if (opening_) return;
  opening_ = true;
  Welfare::OpenLoading();
  StartRoutine(OpenAwardConfig());
}

platform::Routine MonthCardData::OpenAwardConfig() {
  // The handler is a plain function and can't await the next query, so it reports through this
  // flag.
  bool goOn = false;
  co_await Welfare::Send(ConfigurationRequest(), [this, &goOn](const platform::HttpReply& reply) {
    if (Welfare::Read(reply) != Welfare::Outcome::kReply) {
      platform::LogInfo("查询=1{}", reply.body);
      Diagnose(HttpMsg::CheckMonthCardActivity, "失败", reply.body);
      return Welfare::OpenError();
    }
    Diagnose(HttpMsg::CheckMonthCardActivity, "成功", reply.body);
    platform::LogInfo("查询月卡={}", reply.body);
    std::optional<bool> ended = Welfare::Ended(TextOf(Data(reply.body), "endTime"));
    // An ended activity, or one the panel cannot use, closes the hint: nothing more is coming.
    if (!ended || *ended) {
      if (ended) Welfare::Show(BtnMonthAward, false);
      return Welfare::CloseHints();
    }
    // Once four pictures are counted the configuration isn't taken again and the stored amounts
    // stand.
    if (iAddTextureSum < 4 && !TakeConfiguration(reply.body)) return Welfare::CloseHints();
    goOn = true;
  });
  // The loading hint is still up here; CheckDays or CheckClaimState takes it down or turns it into
  // the error.
  if (goOn) co_await CheckDays();
  opening_ = false;
}

platform::Routine MonthCardData::CheckDays() {
  std::optional<int> remainder;
  // A time-out is asked once more before it counts as a failure.
  for (int attempt = 0; attempt < 2 && !remainder; ++attempt) {
    Welfare::Outcome outcome = Welfare::Outcome::kFailed;
    co_await Welfare::Send(AccountRequest(HttpMsg::CheckMonthCardDay),
                           [&outcome, &remainder](const platform::HttpReply& reply) {
                             outcome = Welfare::Read(reply);
                             if (outcome != Welfare::Outcome::kReply) return platform::LogInfo("查询=1{}", reply.body);
                             json data = Data(reply.body);
                             auto it = data.find("remainder");
                             // A usable reply without an integer remainder counts as 0 days, which
                             // leads to the buy layout and not to an error.
                             remainder = it != data.end() && it->is_number_integer() ? it->get<int>() : 0;
                           });
    // Only a time-out goes round again; a reply, a refusal or another failure ends the loop.
    if (outcome != Welfare::Outcome::kTimedOut) break;
  }
  if (!remainder) {
    Welfare::OpenError();
    co_return;
  }
  // No days left: the buy button stands alone in the middle, at x 0, and the claim state isn't
  // asked.
  if (*remainder < 1) {
    Welfare::CloseHints();
    Welfare::Show(MonthChild, true);
    ShowImage(Background, true);
    ShowImage(BtnBuy, true);
    ShowImage(BtnGetAward, false);
    ShowImage(BtnNoGet, false);
    if (MonthDay) MonthDay->node().SetActive(false);
    Place(BtnBuy, 0, -94);
    ChannelKeys::monthCardClaim.Delete();
    co_return;
  }
  // With 12 days left the second line reads 12天; CheckClaimState makes the label visible.
  Welfare::SetText(MonthDay, fmt::format("奖励剩余\n{}天", *remainder));
  co_await CheckClaimState();
}

platform::Routine MonthCardData::CheckClaimState() {
  co_await Welfare::Send(AccountRequest(HttpMsg::CheckMonthCardState), [this](const platform::HttpReply& reply) {
    if (Welfare::Read(reply) != Welfare::Outcome::kReply) {
      platform::LogInfo("查询=1{}", reply.body);
      return Welfare::OpenError();
    }
    Welfare::CloseHints();
    std::optional<int> state = Welfare::QuotedNumber(reply.body);
    if (!state) return;
    Welfare::Show(MonthChild, true);
    ShowImage(Background, true);
    const bool claimed = *state == 1;
    // A claim of this device that the server took while the game was away is paid now.
    if (claimed && ChannelKeys::monthCardClaim.Exists()) Paid();
    if (!claimed) ChannelKeys::monthCardClaim.Delete();
    ShowImage(BtnGetAward, !claimed);
    ShowImage(BtnNoGet, claimed);
    Place(claimed ? BtnNoGet : BtnGetAward, 90, -94);
    // Placed even while hidden, because Paid swaps it in without moving it.
    Place(BtnNoGet, 90, -94);
    ShowImage(BtnBuy, true);
    Place(BtnBuy, -80, -94);
    if (MonthDay) MonthDay->node().SetActive(true);
  });
}

// The purchase's result isn't waited for: the panel closes, and the next opening asks for the days
// again.
void MonthCardData::OnClickBuyMonth() {
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->PurchaseMonth("");
  Welfare::Show(MonthChild, false);
}

void MonthCardData::OnClickGetMonthAward() {
  if (claiming_) return;
  claiming_ = true;
  Welfare::OpenLoading();
  StartRoutine(GetMonthCardAward());
}

platform::Routine MonthCardData::GetMonthCardAward() {
  // Set before sending: if the game closes before the answer, CheckClaimState finds the mark and
  // can pay.
  ChannelKeys::monthCardClaim.Set(1);
  Welfare::Outcome outcome = Welfare::Outcome::kFailed;
  co_await Welfare::Send(AccountRequest(HttpMsg::CheckMonthCardGet), [&outcome](const platform::HttpReply& reply) {
    outcome = Welfare::Read(reply);
    if (outcome != Welfare::Outcome::kReply) platform::LogInfo("查询=1{}", reply.body);
  });
  if (outcome == Welfare::Outcome::kReply) {
    Welfare::CloseHints();
    Paid();
    claiming_ = false;
    co_return;
  }
  if (outcome == Welfare::Outcome::kRefused) {
    // Refused: nothing is paid and the claim button stays.
    ChannelKeys::monthCardClaim.Delete();
    Welfare::OpenError();
    claiming_ = false;
    co_return;
  }
  // No usable answer: the claim state tells whether the server took the claim.
  co_await Welfare::Send(AccountRequest(HttpMsg::CheckMonthCardState), [this](const platform::HttpReply& reply) {
    std::optional<int> state;
    if (Welfare::Read(reply) == Welfare::Outcome::kReply) state = Welfare::QuotedNumber(reply.body);
    // An unreadable state is an empty optional, which never equals 1. The mark is tested too,
    // since reopening the panel meanwhile may have paid through CheckClaimState.
    if (state == 1 && ChannelKeys::monthCardClaim.Exists()) {
      Welfare::CloseHints();
      return Paid();
    }
    // The claim's mark stays: a claim that timed out may still reach the server.
    Welfare::OpenError();
  });
  claiming_ = false;
}

// The day's award and the end of its mark land in one frame, with a save asked for.
void MonthCardData::Paid() {
  // Removing the mark is what keeps CheckClaimState from paying the same claim a second time.
  ChannelKeys::monthCardClaim.Delete();
  ShowImage(BtnGetAward, false);
  ShowImage(BtnNoGet, true);
  Welfare::Grant(iConsSum, iGemsSum, mainmenuCons, mainmenuGems);
}

void MonthCardData::OnClickCloseMonthLayer() { Welfare::Show(MonthChild, false); }

}  // namespace kalvette
