#include <gtest/gtest.h>

#include "platform/temp_folder.h"
#include "sandbox/channel_plugin.h"

namespace sandbox {
namespace {

using Messages = std::vector<PluginMessage>;

TEST(ChannelPluginTest, StartsReadyAndLogsInWithTheSameIdEveryTime) {
  platform::testing::TempFolder folder;
  auto id = StableAccountId(folder / "account.txt");
  ASSERT_TRUE(id) << id.Error();
  EXPECT_EQ(id->size(), 9u);
  EXPECT_EQ(StableAccountId(folder / "account.txt").Value(), *id);  // The next run logs into the same account.

  ChannelPlugin plugin(*id);
  EXPECT_EQ(plugin.TakeAll(), (Messages{{"InitGameSdkSucceed", ""}}));
  EXPECT_TRUE(plugin.Call("GameLogin"));
  EXPECT_EQ(plugin.TakeAll(), (Messages{{"LoginSuccessCallBack", *id}, {"EnterNextScene", *id}}));
  EXPECT_TRUE(plugin.Call("GameLogin", "[]"));
  EXPECT_EQ(plugin.Poll(), (PluginMessage{"LoginSuccessCallBack", *id}));
  EXPECT_EQ(plugin.Poll(), (PluginMessage{"EnterNextScene", *id}));
  EXPECT_EQ(plugin.Poll(), std::nullopt);

  plugin.SwitchAccount("777");
  EXPECT_EQ(plugin.TakeAll(), (Messages{{"ChannelGame_LogoutChange", "777"}}));
  plugin.Call("GameLogin");
  EXPECT_EQ(plugin.TakeAll().back(), (PluginMessage{"EnterNextScene", "777"}));
}

TEST(ChannelPluginTest, AnswersConsentTakesNoMoneyShowsNoAdsAndNeverQuits) {
  struct Case {
    const char* method;
    const char* args;
    Messages answer;
  };
  const Case cases[] = {
      {"GameQx", "[]", {{"QuickSDK_Yes", ""}}},
      {"Purchase", R"(["Pellacott.coins2"])", {{"PurchaseFailedCallBack", "cancelled: no payments in the sandbox"}}},
      {"PurchaseMonth", R"([""])", {{"PurchaseFailedCallBack", "cancelled: no payments in the sandbox"}}},
      {"ActiveRewardVideo", "[]", {{"AdShowSuccessCallBack", "placeholder advertisement watched"}}},
      {"ExitGame", "[]", {}},
      {"PlayerClickExitYszc", "[]", {}},
      {"Data_UseItem", R"(["250","Gold_CustomsClearanceReward"])", {}},
      {"ScendCreatePlayerRole", "not json", {}},
  };
  ChannelPlugin plugin("123456789");
  plugin.TakeAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_TRUE(plugin.Call(c.method, c.args));
    EXPECT_EQ(plugin.TakeAll(), c.answer);
  }
  EXPECT_EQ(plugin.Reports().back(), "Data_UseItem(250, Gold_CustomsClearanceReward)");
  EXPECT_FALSE(plugin.Call("NoSuchMethod"));
}

}  // namespace
}  // namespace sandbox
