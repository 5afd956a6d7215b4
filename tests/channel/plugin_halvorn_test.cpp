/*
 * Runs the channel bridge against a recording plug-in and a sandbox server, checking what it
 * calls, stores and grants. Messages go in through the plug-in's queue or by direct calls to the
 * bridge, and frames are then run so that polling and server answers can take effect. Results are
 * read from the plug-in's recorded calls, the bridge's fields, the per-account values behind
 * VX_Data and the device-wide preferences. StartSplash comes first in each test because it
 * provides the bridge. Several marks are static, so the tests set them explicitly and put some of
 * them back at the end.
 */
#include <gtest/gtest.h>

#include "channel/account_requests.h"
#include "channel/channel_keys.h"
#include "channel/desktop_language.h"
#include "channel_fixture.h"
#include "level/level_result_state.h"
#include "platform/input.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/localization_languages.h"
#include "shell/widgets/toast.h"
#include "state/stored_settings.h"
#include "store/in_app_purchase_script.h"
#include "store/mini_store_script.h"

namespace kalvette::testing {
namespace {

using Calls = std::vector<std::string>;

// Reads the device-wide preferences directly, whichever account is signed in. The -1 default keeps
// a missing key distinct from a stored 0.
int DeviceInt(std::string_view key) { return platform::Services::Prefs().GetInt(key, -1); }

TEST_F(ChannelTest, MessagesOfTheTableReachTheBridgeBetweenFrames) {
  PluginHalvorn& bridge = StartSplash();
  // This node is both kept across scene loads and listed in ChildList, so a scene change alone
  // would not remove it. Its absence later shows that the logout cleared it.
  platform::Node& kept = platform::CreateNode("GooglePlayServices");
  platform::SceneManager::DontDestroyOnLoad(kept);
  VX_Data::AddChildList(platform::Ref<platform::Object>(&kept));
  platform::CreateNode("ServerIAPHandler");

  // The unknown name sits between two known ones on purpose: it must be passed over without
  // holding up the logout behind it.
  plugin->queue = {{"QuickSDK_Yes", ""}, {"NoSuchMessage", "x"}, {"ChannelGame_LogoutChange", "4242"}};
  Frames(2);
  EXPECT_EQ(DeviceInt(ChannelKeys::kPlayerSucceedEnter), 1);
  EXPECT_EQ(bridge.UsetChangeID, "4242");
  // The logout removed the kept objects and the store's configuration, but
  // the bridge itself, with its fields, lives on through the new splash.
  EXPECT_EQ(platform::FindNode("GooglePlayServices"), nullptr);
  EXPECT_EQ(platform::FindNode("ServerIAPHandler"), nullptr);
  EXPECT_EQ(PluginHalvorn::Instance(), &bridge);
  // Together with the identity check above, a count of one rules out a second bridge created by
  // the reloaded splash.
  EXPECT_EQ(platform::FindObjectsOfType<PluginHalvorn>(true).size(), 1u);
  EXPECT_TRUE(VX_Data::ChildList.empty());
}

// Each press gets its own frame, and two presses must give two calls, so the first request must
// not block the next.
TEST_F(ChannelTest, TheBackKeyAsksThePluginOnEveryPress) {
  StartSplash();
  for (int press = 0; press < 2; ++press) {
    platform::Input::FeedBack();
    Frames(1);
  }
  EXPECT_EQ(plugin->calls, (Calls{"ExitGame", "ExitGame"}));
}

TEST_F(ChannelTest, LoginRoleReportsFollowTheLookUpAndTheSwitch) {
  struct Case {
    const char* name;
    bool biliBili;
    bool seenBefore;
    std::optional<sandbox::Fault> fault;
    Calls calls;
  };
  // A usable answer reports ScendCreatePlayerRole even for an account new to this device. A 503
  // and a web page in place of data both count as a failed look-up and report
  // FirstCreatePlayerRole. With the switch off, nothing is reported.
  const Case cases[] = {
      {"first login", true, false, std::nullopt, {"ScendCreatePlayerRole"}},
      {"first login, server down", true, false, sandbox::Fault{.status = 503}, {"FirstCreatePlayerRole"}},
      {"first login, a web page", true, false, sandbox::Fault{.body = "<html></html>"}, {"FirstCreatePlayerRole"}},
      {"seen before", true, true, std::nullopt, {"ScendCreatePlayerRole"}},
      {"switch off", false, false, std::nullopt, {}},
  };
  PluginHalvorn& bridge = StartSplash();
  int account = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The accounts run from 501 to 505, so playerFirstLogin is unset in each case unless the next
    // line sets it.
    ASSERT_TRUE(VX_Data::SignIn(std::to_string(++account)));
    if (c.seenBefore) ChannelKeys::playerFirstLogin.Set(1);
    if (c.fault) server->Faults().Set("/api/account/get", *c.fault);
    bridge.IsBiliBili = c.biliBili;
    plugin->calls.clear();
    bridge.CheckIsHavePlayerID();
    EXPECT_TRUE(ChannelKeys::playerFirstLogin.Exists());  // Set before any answer.
    // The report depends on the server's answer, so the calls are compared only after the request
    // has ended and one more frame has run.
    FramesUntil([&] { return platform::Services::Http().InFlight() == 0; });
    Frames(1);
    EXPECT_EQ(plugin->calls, c.calls);
    // A fault stays set until cleared: the web page of the third case would otherwise also answer
    // the fourth.
    server->Faults().ClearAll();
  }
}

TEST_F(ChannelTest, ANewAccountPlaysInTheDesktopsLanguage) {
  PluginHalvorn& bridge = StartSplash();
  ASSERT_TRUE(VX_Data::SignIn("9001"));
  bridge.CheckIsHavePlayerID();
  EXPECT_TRUE(Global::oldLanguageSelected.Exists());
  // The desktop's language differs between machines, so this only requires a name that the
  // language table knows.
  EXPECT_EQ(LanguageByName(Global::oldLanguageSelected.Get()).has_value(), true);
  ASSERT_TRUE(VX_Data::SignIn("9002"));
  Global::oldLanguageSelected.Set("Korean");  // A player's own choice stays.
  bridge.CheckIsHavePlayerID();
  EXPECT_EQ(Global::oldLanguageSelected.Get(), "Korean");
}

TEST_F(ChannelTest, APaidPackRegistersTheFirstRechargeOncePerAccount) {
  PluginHalvorn& bridge = StartSplash();
  InAppPurchaseScript& store = *InAppPurchaseScript::instance();
  MiniStoreScript& mini = platform::CreateNode("MiniStore").AddComponent<MiniStoreScript>();
  ASSERT_TRUE(VX_Data::SignIn("321"));

  // The mini store's mark decides what the success grants: the pack goes to coinorgem, not to
  // coin.
  mini.gemItem = true;
  mini.buycoinorgems = 1;
  bridge.PurchaseSuccessCallBack("paid");
  EXPECT_EQ(bridge.coinorgem, 1);
  EXPECT_FALSE(ChannelKeys::playerFirstPaySucceed.Exists());  // A combo pack is no first recharge.

  store.coins = true;
  store.buycoins = 3;
  bridge.PurchaseFailedCallBack("cancelled");
  EXPECT_FALSE(store.coins);  // A cancelled payment leaves nothing for a later success to grant.
  // Only the mark is set again. The failure left buycoins at 3, which is why the success below
  // brings coin to 3.
  store.coins = true;
  bridge.PurchaseSuccessCallBack("paid");
  EXPECT_EQ(bridge.coin, 3);
  EXPECT_FALSE(store.coins);
  EXPECT_TRUE(ChannelKeys::playerFirstPaySucceed.Exists());

  bridge.PurchaseSuccessCallBack("nothing marked");  // Grants nothing.
  EXPECT_EQ(bridge.coin, 3);
  FramesUntil([&] { return platform::Services::Http().InFlight() == 0; });
}

class AccountDeletionTest : public ChannelTest {
 protected:
  // Two accounts on this device, each with values, and a device-wide value.
  void TwoAccounts() {
    // The order matters: 222 signs in last and is therefore the current account when the deletion
    // runs, while 111 holds the values that must survive.
    ASSERT_TRUE(VX_Data::SignIn("111"));
    VX_Data::SetInt("Coins", 900);
    ChannelKeys::playerFirstPaySucceed.Set(1);
    ASSERT_TRUE(VX_Data::SignIn("222"));
    VX_Data::SetInt("Coins", 50);
    VX_Data::SetString("UserName", "Mira");
    platform::Services::Prefs().SetInt("MusicOn", 1);
    UploadToServer("222a", R"({"gameData":[]})");
  }
  // Signing in to 111 changes whose values VX_Data reads, so the checks on the wiped account have
  // to come first. The caller is left signed in as 111.
  void ExpectOnlyTheSecondAccountWiped() {
    EXPECT_FALSE(VX_Data::HasKey("Coins"));
    EXPECT_FALSE(VX_Data::HasKey("UserName"));
    EXPECT_EQ(DeviceInt("MusicOn"), 1);
    EXPECT_EQ(DeviceInt(ChannelKeys::kPlayerSucceedEnter), 1);
    EXPECT_EQ(DeviceInt(ChannelKeys::kPlayerLoginOut), 1);
    ASSERT_TRUE(VX_Data::SignIn("111"));
    EXPECT_EQ(VX_Data::GetInt("Coins"), 900);
    EXPECT_TRUE(ChannelKeys::playerFirstPaySucceed.Exists());
  }
  // The argument lets the search return a hidden toast, which the successful deletion needs in
  // order to check that it is inactive.
  kit::Toast* Notice() { return PluginHalvorn::Instance()->node().GetComponentInChildren<kit::Toast>(true); }
};

TEST_F(AccountDeletionTest, KeepsTheOtherAccountsAndDeletesOnTheServer) {
  PluginHalvorn& bridge = StartSplash();
  TwoAccounts();
  Global::oldLanguageSelected.Set("Korean");
  // Taken before the request, so a higher count later means the splash was loaded again after the
  // deletion.
  const int loads = platform::SceneManager::LoadCount();
  bridge.SendDeletePlayerSave();
  ASSERT_TRUE(FramesUntil([&] { return platform::SceneManager::LoadCount() > loads; }));
  EXPECT_FALSE(Notice()->node().ActiveSelf());
  // The splash after a deletion speaks the desktop's language, not the shipped default.
  EXPECT_EQ(Global::oldLanguageSelected.Get(), LanguageForLocale(DesktopLocale()));
  ExpectOnlyTheSecondAccountWiped();
  // Asks for the same id that TwoAccounts uploaded. The bare word "data" is the reply for an
  // account without a save, so the uploaded document is gone.
  auto request = AccountGetRequest("222a");
  auto reply = platform::Services::Http().Send(std::move(request));
  ASSERT_TRUE(platform::Services::Http().WaitAll(10));
  EXPECT_EQ(reply->body, "data");
}

TEST_F(AccountDeletionTest, TellsThePlayerWhenTheServerFailedAndStillLogsOut) {
  PluginHalvorn& bridge = StartSplash();
  TwoAccounts();
  // The fault sets only a body, so the failure has to be recognised from the content of the
  // answer. The local wipe and the logout must happen regardless.
  server->Faults().Set("/api/account/del", {.body = "<html>Service Unavailable</html>"});
  const int loads = platform::SceneManager::LoadCount();
  bridge.SendDeletePlayerSave();
  ASSERT_TRUE(FramesUntil([&] { return platform::SceneManager::LoadCount() > loads; }));
  EXPECT_TRUE(Notice()->node().ActiveSelf());
  ExpectOnlyTheSecondAccountWiped();
}

TEST_F(ChannelTest, TheLoginGoesOnWhenTheSaveDownloadIsSlowOrMissing) {
  PluginHalvorn& bridge = StartSplash();
  ASSERT_TRUE(VX_Data::SignIn("77"));
  // The limit of 0.3 s runs out long before the answer delayed by 3 s, so the first pass goes on
  // by timeout. The second pass has no fault, but account 77 has no save to download.
  PluginHalvorn::saveDownloadSeconds = 0.3;
  for (std::optional<sandbox::Fault> fault :
       {std::optional(sandbox::Fault{.delayMs = 3000}), std::optional<sandbox::Fault>()}) {
    if (fault) server->Faults().Set("/api/account/get", *fault);
    bool wentOn = false;
    bridge.LoadDataGet([&] { wentOn = true; });
    EXPECT_TRUE(FramesUntil([&] { return wentOn; }, 2));
    server->Faults().ClearAll();
  }
  // The limit is static and would carry over into later tests. The expectation in the loop does
  // not abort the test, so this line is reached even when it fails.
  PluginHalvorn::saveDownloadSeconds = 10;
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// Each advertisement answer settles the request it answers: a failed video
// leaves nothing waiting for a later video to pay, and a watched one pays
// the placement that asked for it.
TEST_F(ChannelTest, EachVideoAnswerPaysTheRequestItAnswersOnce) {
  PluginHalvorn& bridge = StartSplash();
  for (const char* failure : {"AdShowFailedCallBack", "AdShowError"}) {
    SCOPED_TRACE(failure);
    // The mark is set by hand, as if a daily refresh were waiting; either failure message must
    // clear it.
    DailyQuestUIHandler::daily = true;
    plugin->queue = {{failure, "no fill"}};
    Frames(2);
    EXPECT_FALSE(DailyQuestUIHandler::daily);
    EXPECT_FALSE(LevelResultState::locks);
  }
  bridge.AdShowSuccessCallBack("watched, asked by no one");  // pays nothing, throws nothing
  EXPECT_FALSE(DailyQuestUIHandler::daily);

  // Two placements waiting: the answer pays the one whose request it answers, and only once.
  LevelResultState::locks = true;
  DailyQuestUIHandler::daily = true;
  bridge.ActiveRewardVideo(PluginHalvorn::RewardVideo::kDailyRefresh);
  bridge.AdShowSuccessCallBack("watched");
  EXPECT_FALSE(DailyQuestUIHandler::daily);
  EXPECT_TRUE(LevelResultState::locks) << "the level's double was not what this video answered";
  // The first answer used up the request, so a repeat pays nothing even though the level's mark is
  // still waiting.
  bridge.AdShowSuccessCallBack("the same video again");
  EXPECT_TRUE(LevelResultState::locks);
  bridge.ActiveRewardVideo();  // the gem video, which has no reward here yet
  bridge.AdShowSuccessCallBack("watched");
  EXPECT_TRUE(LevelResultState::locks);
  // Nothing above paid this static mark, so it is cleared by hand to keep it from reaching the
  // next test.
  LevelResultState::locks = false;
}

}  // namespace
}  // namespace kalvette::testing
