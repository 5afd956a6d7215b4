/*
 * Runs hand-started probes against the account server and the configuration service, and writes
 * what comes back to the log. A button handler starts a routine, which builds a request and hands
 * it to Welfare::Send with a callback that reads the reply. The addresses, account and keys come
 * from the static settings in DeveloperPanels, so these have to be filled before a button is
 * pressed. Apart from the network, one button adds experience and saves it, and FoodPrompt
 * switches dish nodes on and off by level.
 */
#include "channel/developer_panels.h"

#include <fmt/format.h>

#include "channel/account_server.h"
#include "channel/http_msg.h"
#include "channel/pay_orders.h"
#include "channel/welfare_server.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/level_selection.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/ui_label.h"
#include "save/cloud_data_manager.h"
#include "startup/google_play_services.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

// An index past the end of the list is ignored, so a scene may wire up fewer dishes than the rows
// in FoodPrompt::Apply mention.
void Show(const std::vector<platform::Ref<platform::Node>>& list, std::size_t index, bool shown) {
  if (index < list.size()) Welfare::Show(list[index], shown);
}

}  // namespace

bool DeveloperPanels::DeveloperBuild() {
#ifdef KALVETTE_DEVELOPER_BUILD
  return true;
#else
  return false;
#endif
}

// Either condition is enough: a developer build shows the panels even with the setting off.
bool DeveloperPanels::Allowed() { return DeveloperBuild() || enabledBySetting; }

// --- the server probe ---

std::string AcceptTest::GetMd5Hash(std::string_view text) { return VX_Data::GetMd5Hash(text); }

void AcceptTest::OnClickBtn1() { StartRoutine(ProbeWelfare()); }
void AcceptTest::OnClickBtn2() { StartRoutine(ProbeConfig()); }

void AcceptTest::OnClickBtn4() { platform::LogInfo("首先输出所有的订单={}", PayOrders::granted.Get()); }

platform::Routine AcceptTest::ProbeWelfare() {
  platform::HttpRequest request = platform::HttpRequest::PostForm(AccountServer::Url(HttpMsg::CheckMonthCardDay),
                                                                  {{"number", DeveloperPanels::testAccount}});
  // Signing comes before the send because the request is moved away there and can't be changed
  // afterwards.
  AccountServer::Sign(request);
  co_await Welfare::Send(std::move(request), [](const platform::HttpReply& reply) {
    if (reply.ok) {
      platform::LogInfo("查询={}", reply.body);
    } else {
      platform::LogInfo("查询error={}", reply.body);
    }
  });
}

std::string AcceptTest::ConfigAddress(std::int64_t unixMs) {
  return fmt::format("{}{}/{}", DeveloperPanels::configBase, DeveloperPanels::configAppId, unixMs);
}

// Digest of application number, time and secret joined by "#": number 7, time 1000 and secret "s"
// hash the text "7#1000#s". The time must be the one in the address.
std::string AcceptTest::ConfigSignature(std::int64_t unixMs) {
  return GetMd5Hash(fmt::format("{}#{}#{}", DeveloperPanels::configAppId, unixMs, DeveloperPanels::configSecret));
}

platform::Routine AcceptTest::ProbeConfig() {
  // One reading of the clock serves both the address and the signature; two readings could differ
  // by a millisecond and the two would no longer match.
  const std::int64_t now = VX_Data::GetUnixTime();
  const std::string address = ConfigAddress(now);
  platform::LogInfo("输出vv={}", GetMd5Hash(DeveloperPanels::md5Sample));
  platform::LogInfo("输出地址={}", address);
  // With no service configured the probe still logs the sample's digest and the address, then
  // stops before any request is made.
  if (DeveloperPanels::configBase.empty()) co_return;
  platform::HttpRequest request = platform::HttpRequest::Get(address);
  request.headers.emplace_back("signature", ConfigSignature(now));
  request.headers.emplace_back("appKey", DeveloperPanels::configKey);
  co_await Welfare::Send(std::move(request), [](const platform::HttpReply& reply) {
    if (reply.ok) {
      platform::LogInfo("输出一下={}", reply.body);
    } else {
      platform::LogInfo("????????????{}", reply.body);
    }
  });
}

// --- the save probes ---

void UpDataTest::OnClickUp() {
  // Decoded and dropped: this button sends nothing.
  (void)AccountServer::UrlDecode("%7bDataTest%7d");
}

void UpDataTest::OnClickDown() { StartRoutine(DownTest()); }

platform::Routine UpDataTest::UpTest() {
  // The account is escaped before it is appended, because Url expects the query values already in
  // their final form.
  platform::HttpRequest request = platform::HttpRequest::Post(
      AccountServer::Url(std::string(HttpMsg::UpPlayerData) + AccountServer::UrlEncode(DeveloperPanels::testAccount)),
      "{DataTest}", "application/json;charset=UTF-8");
  co_await Welfare::Send(std::move(request), [](const platform::HttpReply& reply) {
    if (reply.ok) {
      platform::LogInfo("输出存档返回信息1={}", reply.body);
    } else {
      // The transport's error text is preferred; the body is logged when that text is empty.
      platform::LogInfo("输出存档错误信息1={}", reply.error.empty() ? reply.body : reply.error);
    }
  });
}

platform::Routine UpDataTest::DownTest() {
  platform::HttpRequest request = platform::HttpRequest::Get(
      AccountServer::Url(std::string(HttpMsg::GetPlayerData) + AccountServer::UrlEncode(DeveloperPanels::testAccount)));
  co_await Welfare::Send(std::move(request), [](const platform::HttpReply& reply) {
    // Returning the log call ends the callback, so a failed reply's body is not decoded below.
    if (!reply.ok) return platform::LogInfo("输出下载存档错误信息={}", reply.error.empty() ? reply.body : reply.error);
    platform::LogInfo("输出下载存档返回信息={}", reply.body);
    (void)AccountServer::UrlDecode(reply.body);
  });
}

// --- the picture probe ---

void DeleteTest::Start() {
  if (!imageUrl.empty()) StartRoutine(Welfare::LoadPicture(imageUrl, a, 1.0f, {}));
}

platform::Routine DeleteTest::DownloadImage() {
  co_await Welfare::Send(platform::HttpRequest::Get(imageUrl), [](const platform::HttpReply& reply) {
    if (!reply.ok) return platform::LogInfo("输出错误信息={}", reply.error);
    platform::LogInfo("输出返回信息={}", reply.body.size());
  });
}

// The address is taken by value so that the routine holds its own copy while the download is under
// way; the callback copies it again for its log line.
platform::Routine DeleteTest::DownLoadTexture(std::string address, int) {
  co_await Welfare::LoadPicture(address, a, 1.0f, [address](bool loaded) {
    if (!loaded) platform::LogInfo("输={}", address);
  });
}

// --- the experience button ---

// One experience point, and the player record with it sent to the account
// server: the save document takes the record afresh from the live state as it
// is built, and the upload gate is armed so that this save goes up too.
void GameTestJio::Click0() {
  PlayerExperience::IncreaseXPForSourceAndSync();
  GooglePlayServices::isLoadCalled = true;
  // Without a cloud manager the point is still added, but no save is started from here.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// --- the mode labels ---

void ModeDisplayer::Awake() {
  Welfare::SetText(modeLabel, "SANDBOX");
  Welfare::SetText(dateTimeLabel, "TEST_LINK_QA");
}

// --- the dish hints ---

void FoodPrompt::Start() { Button_12(); }

void FoodPrompt::Button_12() { Apply(LevelSelection::ceshi, GameManager::levelNumber); }

// Shows and hides dishes for one range of levels. Both numbers must lie in the same range: 5 and 6
// match the first block, while 5 and 12 match none and change nothing. The ranges do not overlap,
// so at most one block runs. They count from zero and the log lines from one, so 3 to 6 is logged
// as levels 4 to 7. A block touches just the nodes it names and leaves the others as they were.
void FoodPrompt::Apply(int c, int g) {
  auto in = [c, g](int low, int high) { return c >= low && c <= high && g >= low && g <= high; };
  if (in(3, 6)) {
    Show(dishes_1, 1, false), Show(dishes_2, 0, false), Show(dishes_3, 1, false);
    Show(dishes_1, 2, true), Show(dishes_2, 1, true), Show(dishes_3, 2, true);
    platform::LogInfo("进入4到7关");
  }
  // Hides dishes_2[1], which the block for 3 to 6 turns on.
  if (in(7, 9)) {
    Show(dishes_2, 1, false);
    Show(dishes_1, 2, true), Show(dishes_3, 2, true), Show(dishes_2, 2, true), Show(dishes_3, 5, true);
    platform::LogInfo("进入8到10关");
  }
  // The first row hides the four dishes that the block for 7 to 9 shows.
  if (in(10, 10)) {
    Show(dishes_1, 2, false), Show(dishes_3, 2, false), Show(dishes_2, 2, false), Show(dishes_3, 5, false);
    Show(dishes_2, 0, false);
    Show(dishes_1, 1, true), Show(dishes_2, 4, true), Show(dishes_3, 1, true), Show(dishes_3, 3, true);
    platform::LogInfo("进入11关");
  }
  // Hides dishes_3[3] and dishes_2[4], both shown by the block for 10; dishes_1[1] and dishes_3[1]
  // are set again, so the result holds without that block having run.
  if (in(11, 11)) {
    Show(dishes_3, 3, false), Show(dishes_2, 4, false);
    Show(dishes_1, 1, true), Show(dishes_2, 3, true), Show(dishes_3, 1, true), Show(dishes_3, 4, true);
    platform::LogInfo("进入12关");
  }
  // This range hides nothing; it relies on the scene's own state for the dishes it does not name.
  if (in(12, 39)) {
    Show(dishes_1, 1, true), Show(dishes_1, 3, true), Show(dishes_2, 3, true);
    Show(dishes_3, 1, true), Show(dishes_3, 3, true), Show(dishes_3, 4, true);
    platform::LogInfo("进入13到40关");
  }
}

}  // namespace kalvette
