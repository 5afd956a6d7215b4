/*
 * Runs two separate seven-day rewards. The server one goes through a chain of routines: read the
 * activity's configuration, ask how many days are signed, sign today, pay the day and show its
 * pictures; running_ keeps a second chain from starting, isSign records that today is signed, and
 * isPoint allows the layer to be closed. A stored claim mark lets a reward whose answer was lost
 * be paid at a later count. The local calendar keeps its own day number and date on the device,
 * and its doubled claim goes through a reward video.
 */
#include "channel/sign_in.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "channel/account_server.h"
#include "channel/channel_keys.h"
#include "channel/first_pay.h"
#include "channel/http_msg.h"
#include "channel/plugin_halvorn.h"
#include "channel/welfare_server.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "save/cloud_data_manager.h"
#include "startup/google_play_services.h"
#include "state/session_state.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

using nlohmann::json;

bool Encrypt() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  return bridge && bridge->IsEncrypt;
}

platform::HttpRequest AccountRequest(std::string_view path) {
  return Welfare::Post(path, {{"number", VX_Data::UserID()}}, Encrypt());
}

// Always gives an object, empty when the body does not parse or has no data object. Callers can
// therefore use value() on the result, which would throw on any other JSON type.
json Data(const std::string& body) {
  json doc = json::parse(body, nullptr, false);
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_object()) return json::object();
  return doc["data"];
}

std::string TextOf(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Failed(std::string_view path, std::string_view body) {
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) {
    bridge->ShowGameError(fmt::format("{}|失败={}", AccountServer::Url(path), body));
  }
}

// The day of the seven a count of signed days falls on, whatever its sign.
int DayOf(int count) { return ((count % 7) + 7) % 7; }

void Report(int amount, std::string_view tag) {
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->Data_UseItem(amount, tag);
}

constexpr std::string_view kDayLines[7] = {"签到第一天==>>", "签到第二天==>>", "签到第三天==>>", "签到第四天==>>",
                                           "签到第五天==>>", "签到第六天==>>", "签到第七天==>>"};
// What the doubled claim reports, whatever the calendar's amounts are.
constexpr int kDoubledReports[7] = {600, 10, 1000, 1400, 2000, 3000, 4000};
constexpr int kDoubledGemsOfDaySeven = 20;

}  // namespace

void SignIn::Awake() { instance = this; }

// The pointer is cleared only while it still names this object, so a replacement that has already
// awakened stays reachable.
void SignIn::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void SignIn::Start() {
  // The doubled claim is allowed once a day by the device's date; the
  // calendar's day is the one stored by the last doubled claim.
  today = platform::Services::Clock().LocalNow();
  signNum = signNumKey.Get();
  // A stored text that does not parse becomes the minimum date, which matches no real day, so the
  // doubled claim is open.
  signData = platform::DateTime::Parse(signDataKey.Get()).value_or(platform::DateTime::MinValue());
  OpenSignLayer();
}

// The quiet check made at start: with hints false it opens no loading or error hint. It does
// nothing once today is signed or while a chain is running.
void SignIn::OpenSignLayer() {
  if (isSign || running_) return;
  running_ = true;
  StartRoutine(CheckSevenDayAwardConfig(false));
}

// The player's own tap. Before today is signed it runs the whole chain with hints; afterwards it
// only loads the signed picture again, and ILoadTexture ends that run by clearing running_.
void SignIn::Sign() {
  if (running_) return;
  if (!isSign) {
    running_ = true;
    StartRoutine(CheckSevenDayAwardConfig(true));
    return;
  }
  isPoint = false;
  Welfare::OpenLoading();
  running_ = true;
  StartRoutine(ILoadTexture(Picture("img2"), true));
}

// Reads the configuration kept by CheckSevenDayAwardConfig, so that must have succeeded first. A
// day outside the list, or an entry without that text, gives an empty address.
std::string SignIn::Picture(const char* which) const {
  json days = Data(AcceptSevenDayData).value("days", json::array());
  if (!days.is_array() || iSignDay < 0 || static_cast<std::size_t>(iSignDay) >= days.size()) return {};
  const json& day = days[static_cast<std::size_t>(iSignDay)];
  return day.is_object() ? TextOf(day, which) : std::string();
}

// Pays a zero-based day from its "content" text, coins first and gems second: "500;10" grants 500
// coins and 10 gems, and anything after a second semicolon is ignored. Every check comes before
// the mark is deleted, so a false return has granted nothing and leaves the claim mark in place
// for a later attempt.
bool SignIn::PayDay(int day) {
  json days = Data(AcceptSevenDayData).value("days", json::array());
  if (!days.is_array() || day < 0 || static_cast<std::size_t>(day) >= days.size()) return false;
  const json& entry = days[static_cast<std::size_t>(day)];
  const std::string content = entry.is_object() ? TextOf(entry, "content") : std::string();
  const std::size_t semicolon = content.find(';');
  if (semicolon == std::string::npos) return false;
  std::optional<int> coins = Welfare::Decimal(std::string_view(content).substr(0, semicolon));
  std::string_view rest = std::string_view(content).substr(semicolon + 1);
  std::optional<int> gems = Welfare::Decimal(rest.substr(0, rest.find(';')));
  if (!coins || !gems) return false;
  // The day's reward and the end of its mark land in one frame, with a save asked for.
  ChannelKeys::signInClaim.Delete();
  Welfare::Grant(*coins, *gems, mainmenuCons, mainmenuGems);
  return true;
}

platform::Routine SignIn::CheckSevenDayAwardConfig(bool hints) {
  isPoint = false;
  if (hints) Welfare::OpenLoading();
  platform::LogInfo("开局检测7日签到");
  // The reply handler only sets this flag; the next request is awaited after Send has returned,
  // still inside this routine, so running_ covers the whole chain.
  bool goOn = false;
  co_await Welfare::Send(Welfare::Post(HttpMsg::CheckGameActivityState, {{"type", std::string(kActivity)}}, Encrypt()),
                         [this, hints, &goOn](const platform::HttpReply& reply) {
                           if (Welfare::Read(reply) != Welfare::Outcome::kReply) {
                             platform::LogInfo("开局检测7日签到失败={}", reply.body);
                             Failed(HttpMsg::CheckGameActivityState, reply.body);
                             if (hints) Welfare::OpenError();
                             return;
                           }
                           platform::LogInfo("开局检测7日签到成功={}", reply.body);
                           AcceptSevenDayData = reply.body;
                           std::optional<bool> ended = Welfare::Ended(TextOf(Data(reply.body), "endTime"));
                           // An end time that cannot be read stops the chain as a past one does,
                           // but only a readable past one hides the button.
                           if (!ended || *ended) {
                             if (ended) Welfare::Show(SignInButton, false);
                             if (hints) Welfare::CloseHints();
                             return;
                           }
                           Welfare::Show(SignInButton, true);
                           goOn = true;
                         });
  if (goOn) co_await CheckSevenDaySignInSum(hints);
  running_ = false;
}

platform::Routine SignIn::CheckSevenDaySignInSum(bool hints) {
  std::optional<int> count;
  bool answered = false;
  // A time-out is asked once more before it counts as a failure.
  for (int attempt = 0; attempt < 2 && !answered; ++attempt) {
    platform::LogInfo("开局检测签到天数");
    Welfare::Outcome outcome = Welfare::Outcome::kFailed;
    co_await Welfare::Send(AccountRequest(HttpMsg::CheckPlayerSignIn), [&](const platform::HttpReply& reply) {
      outcome = Welfare::Read(reply);
      if (outcome != Welfare::Outcome::kReply) {
        platform::LogInfo("开局检测签到天数失败={}", reply.body);
        Failed(HttpMsg::CheckPlayerSignIn, reply.body);
        return;
      }
      platform::LogInfo("开局检测签到天数成功={}", reply.body);
      answered = true;
      count = Welfare::QuotedNumber(reply.body);
    });
    // Only a time-out reaches the second attempt; an answer or any other failure leaves the loop
    // at once.
    if (outcome != Welfare::Outcome::kTimedOut) break;
  }
  if (!answered) {
    if (hints) Welfare::OpenError();
    co_return;
  }
  if (!count) {
    if (hints) Welfare::CloseHints();
    co_return;
  }
  // A sign-in of this device that the server took while the game was away is paid now.
  if (ChannelKeys::signInClaim.Exists()) {
    // The mark holds the count expected after signing. If 3 days were signed, the mark is 4; a
    // count of 4 now means the server took that sign-in, and DayOf(3) pays index 3, the fourth
    // day. With any other count the mark is dropped unpaid.
    if (ChannelKeys::signInClaim.Get() == *count) {
      paidUnseen_ = PayDay(DayOf(*count - 1));
    } else {
      ChannelKeys::signInClaim.Delete();
    }
  }
  // The count of days already signed is also the zero-based index of the next one: 0 gives the
  // first day, 7 starts over at index 0, and 9 gives index 2.
  iSignDay = DayOf(*count);
  co_await AddSevenDaySignIn(hints, *count);
}

platform::Routine SignIn::AddSevenDaySignIn(bool hints, int count) {
  platform::LogInfo("开局签到检测");
  // Written before the request goes out, so that a kill between the server's signing and the
  // answer still leaves a trace for CheckSevenDaySignInSum to pay from.
  ChannelKeys::signInClaim.Set(count + 1);
  Welfare::Outcome outcome = Welfare::Outcome::kFailed;
  bool refused = false;
  co_await Welfare::Send(AccountRequest(HttpMsg::GetPlayerSignInAward), [&](const platform::HttpReply& reply) {
    outcome = Welfare::Read(reply);
    if (outcome == Welfare::Outcome::kReply) return platform::LogInfo("开局签到检测成功={}", reply.body);
    platform::LogInfo("开局签到检测失败={}", reply.body);
    Failed(HttpMsg::GetPlayerSignInAward, reply.body);
    // A failure that carries a body and is not a time-out is taken as the server's refusal because
    // today is already signed. An empty body says nothing either way and counts as an error.
    refused = outcome != Welfare::Outcome::kTimedOut && !reply.body.empty();
    if (refused) platform::LogInfo("开局签到检测成功={}", reply.body);
  });
  if (outcome == Welfare::Outcome::kTimedOut) {
    // No answer in time: the count tells whether the server signed the day.
    co_await Welfare::Send(AccountRequest(HttpMsg::CheckPlayerSignIn), [&](const platform::HttpReply& reply) {
      // With a count of 3 before the request, only a readable 4 here proves that the day was
      // signed. Anything else leaves the outcome timed out and the mark stored.
      if (Welfare::Read(reply) == Welfare::Outcome::kReply && Welfare::QuotedNumber(reply.body) == count + 1) {
        outcome = Welfare::Outcome::kReply;
      }
    });
  }
  if (outcome == Welfare::Outcome::kReply) {
    // When the day's content cannot be read, isSign stays false and the mark stays set. The next
    // check then finds the count equal to the mark and tries the same day again.
    if (!PayDay(iSignDay)) {
      if (hints) Welfare::CloseHints();
      co_return;
    }
    co_await ILoadTexture(Picture("img1"), hints);
    co_return;
  }
  // The sign-in's mark stays until the next count: a request without a
  // usable answer may still have signed the day.
  if (!refused) {
    if (hints) Welfare::OpenError();
    co_return;
  }
  // Today is signed already: the day shown is the one signed last, within the seven. Paid just now,
  // its signed picture shows as a sign-in's does, so no reward lands in the wallet unseen.
  isSign = true;
  // iSignDay pointed at the next day to sign, so one step back is the last signed. After seven
  // signed days it is 0, and DayOf(-1) gives 6, the seventh day.
  iSignDay = DayOf(iSignDay - 1);
  if (hints || std::exchange(paidUnseen_, false)) {
    co_await ILoadTexture(Picture("img2"), hints);
  }
}

// Shows a picture and, on a fresh sign-in, calls itself once more for the signed one. The first
// pass sets isSign before that call, so the second pass stops at the isSign branch, where closing
// is allowed and running_ is cleared.
platform::Routine SignIn::ILoadTexture(std::string url, bool hints) {
  bool loaded = false;
  co_await Welfare::LoadPicture(url, SignInPicture, 0.35f, [&loaded](bool ok) { loaded = ok; });
  // The hint goes whether or not the picture came.
  Welfare::CloseHints();
  if (!loaded) {
    // The day is signed and paid all the same; the icon shows it again.
    isSign = true;
    isPoint = true;
    running_ = false;
    co_return;
  }
  // The daily reward's calendar may be up at the same start: the day's picture waits for it to go,
  // so the two never stand over each other.
  while (Global::isShowingDailyReward) co_await platform::NextFrame();
  Welfare::Show(SignInRoot, true);
  Welfare::Show(SignInLayer, true);
  if (isSign) {
    isPoint = true;
    running_ = false;
    co_return;
  }
  isSign = true;
  co_await platform::Seconds(0.5);
  co_await ILoadTexture(Picture("img2"), hints);
  Welfare::SetText(mainmenuCons, std::to_string(GameManager::TC()));
  Welfare::SetText(mainmenuGems, std::to_string(GameManager::TG()));
  GooglePlayServices::isLoadCalled = true;
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// Taps are ignored until the last picture is up or its loading has failed, so the layer cannot be
// closed halfway through the sign-in.
void SignIn::OnClickCloseSignLayer() {
  if (!isPoint) return;
  Welfare::Show(SignInLayer, false);
  Welfare::Show(SignInRoot, false);
}

// --- the local calendar ---

void SignIn::Claim(bool doubled) {
  const int times = doubled ? 2 : 1;
  const int n = signNum;
  if (n >= 1 && n <= 7) {
    const int day = n - 1;
    // signNum counts from 1 while the arrays count from 0. Day 2 pays gems only, from
    // RewardNumber[1]; day 7 pays coins from RewardNumber[6] and gems from RewardNumber[7]; the
    // other days pay coins only. A doubled day 3 grants twice RewardNumber[2] and moves the
    // highlight from index 2 to index 3.
    const int coins = n == 2 ? 0 : RewardNumber[static_cast<std::size_t>(day)] * times;
    const int gems = n == 2 ? RewardNumber[1] * times : n == 7 ? RewardNumber[7] * times : 0;
    platform::LogInfo("{}{}", kDayLines[day], n == 2 ? gems : coins);
    Welfare::Grant(coins, gems, mainmenuCons, mainmenuGems);
    Welfare::Show(mask[static_cast<std::size_t>(day)], true);
    Welfare::Show(current_reward[static_cast<std::size_t>(day)], false);
    if (n < 7) Welfare::Show(current_reward[static_cast<std::size_t>(n)], true);
    const std::string_view coinTag = doubled ? "Gold_DoubleSignIn" : "Gold_SignInForRewards";
    const std::string_view gemTag = doubled ? "Gem_DoubleSignIn" : "Gem_SignInForRewards";
    if (n == 2) {
      Report(doubled ? kDoubledReports[1] : RewardNumber[1], gemTag);
    } else {
      Report(doubled ? kDoubledReports[day] : RewardNumber[static_cast<std::size_t>(day)], coinTag);
      // Day seven pays both currencies, so it sends a second report for the gems after the one for
      // the coins.
      if (n == 7) Report(doubled ? kDoubledGemsOfDaySeven : RewardNumber[7], gemTag);
    }
  }
  for (const auto& popup : {reward, reward_coin, reward_gem, reward_coin_gem}) Welfare::Show(popup, false);
  Welfare::Show(Click_Button[0], false);
  Welfare::Show(Click_Button[1], false);
  Welfare::Show(Click_Button[2], true);
  Welfare::Show(Click_Button[3], true);
  // Welfare::Grant asked for the save of a paid claim; a claim that paid nothing still saves.
  if (n < 1 || n > 7) {
    GooglePlayServices::isLoadCalled = true;
    if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  }
}

void SignIn::GetTheRewards() { Claim(false); }
// Pays the day that signNum already holds, so DoubleClickButton must have advanced it first; with
// signNum at 0 nothing is granted.
void SignIn::DoubleGetTheRewards() { Claim(true); }

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SignIn::IsOneDay(const platform::DateTime& a, const platform::DateTime& b) {
  platform::LogInfo("IsOneDay {} {}", a.ToString(), b.ToString());
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// Only asks for the video. The day number and date are left alone until DoubleClickButton, so a
// request by itself does not use up the day's doubled claim.
void SignIn::DoubleClickAdvertising() {
  platform::LogInfo("双倍领取签到奖励==>>{}", signNum);
  if (IsOneDay(signData, today)) return;
  sign_in = true;
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) {
    bridge->Data_Event("Advertising_SignInAndDoubleCollect");
    bridge->ActiveRewardVideo(PluginHalvorn::RewardVideo::kSignInDouble);
  }
}

// Advances the calendar and opens the popup with doubled amounts; the wallet changes only in
// Claim. From a stored 2, signNum becomes 3 and the coin popup shows twice RewardNumber[2].
void SignIn::DoubleClickButton() {
  sign_in = false;
  signNum += 1;
  // Takes the date read in Start, so DoubleClickAdvertising finds the two equal and returns early
  // for the rest of this object's life.
  signData = today;
  SetSignData(signData);
  SetSignNum(signNum);
  Welfare::Show(reward, true);
  if (signNum == 2) {
    Welfare::Show(reward_gem, true);
    Welfare::SetText(Display_rewards[1], std::to_string(2 * RewardNumber[1]));
  } else if (signNum == 7) {
    Welfare::Show(reward_coin_gem, true);
    Welfare::SetText(Display_rewards[2], std::to_string(2 * RewardNumber[6]));
    Welfare::SetText(Display_rewards[3], std::to_string(2 * RewardNumber[7]));
  } else if (signNum >= 1 && signNum <= 6) {
    Welfare::Show(reward_coin, true);
    Welfare::SetText(Display_rewards[0], std::to_string(2 * RewardNumber[static_cast<std::size_t>(signNum - 1)]));
  }
}

void SignIn::MissSignIn() {
  for (const auto& m : mask) Welfare::Show(m, false);
  // Starts at 1 so the first day's highlight is left as it is; the stored day number is not
  // touched here.
  for (std::size_t i = 1; i < current_reward.size(); ++i) Welfare::Show(current_reward[i], false);
}

void SignIn::Close() {
  // The first-payment offer is made only while its saved key does not exist and PayJio is set.
  if (!ChannelKeys::saveFirstPay.Exists() && PayJio) PayJio->OfferFirstPay();
  Welfare::Show(sign, false);
}

void SignIn::SetSignNum(int value) { signNumKey.Set(value); }
// Stored as text that Start parses back, so the format written here must stay readable by
// DateTime::Parse.
void SignIn::SetSignData(const platform::DateTime& date) { signDataKey.Set(date.ToString()); }

}  // namespace kalvette
