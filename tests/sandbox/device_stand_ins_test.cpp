#include <gtest/gtest.h>

#include "platform/temp_folder.h"
#include "sandbox/game_services.h"
#include "sandbox/native_bridge.h"

namespace sandbox {
namespace {

TEST(NativeBridgeTest, CountryCodeComesFromTheLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "DE"}, {"pt_br", "BR"}, {"fr_FR@euro", "FR"}, {"C", "US"}, {"en", "US"}, {"zh_", "US"},
  };
  for (auto [locale, code] : cases) {
    EXPECT_EQ(NativeBridge(locale).Call("getCountryCode"), code) << locale;
  }
}

TEST(NativeBridgeTest, NotificationsAreKeptNotShownAndAnswersArePlausible) {
  NativeBridge bridge("en_GB.UTF-8");
  bridge.Call("setNotification", R"(["daily","t_key","m_key",3600,95,"Main","icon","small","ding","",true,0])");
  bridge.Call("setNotification", R"(["coins","t2","m2",60,96,"Main","icon","small","ding","",false,0])");
  ASSERT_EQ(bridge.Notifications().size(), 2u);
  EXPECT_EQ(bridge.Notifications()[0].id, 95);
  EXPECT_EQ(bridge.Notifications()[0].secondsFromNow, 3600);
  EXPECT_EQ(bridge.Notifications()[0].title, "t_key");
  bridge.Call("cancelPendingNotification", "[95]");
  EXPECT_EQ(bridge.Notifications().size(), 1u);
  bridge.Call("cancelAllNotification");
  EXPECT_TRUE(bridge.Notifications().empty());

  EXPECT_EQ(bridge.Call("getNotificationID"), "-1");
  bridge.SetLaunchNotification(95);
  EXPECT_EQ(bridge.Call("getNotificationID"), "95");
  EXPECT_EQ(bridge.Call("areNotificationsEnabled"), "true");
  EXPECT_EQ(bridge.Call("getReferrerData"), "");
  EXPECT_EQ(bridge.Call("shareText", R"(["s","m","t"])"), "");
  EXPECT_FALSE(bridge.QuitRequested());
  bridge.Call("quitApplication");
  EXPECT_TRUE(bridge.QuitRequested());
}

TEST(GameServicesTest, SignInAlwaysWorksAndReportsAreKept) {
  platform::testing::TempFolder folder;
  {
    auto services = GameServices::Open(folder / "services.db", "player1");
    ASSERT_TRUE(services) << services.Error();
    (*services)->ReportAchievement("first_dish", 100);  // Not signed in yet: dropped.
    EXPECT_TRUE((*services)->Authenticate());
    EXPECT_TRUE((*services)->IsSignedIn());
    (*services)->ReportAchievement("level_10", 50);
    (*services)->ReportAchievement("level_10", 100);
    (*services)->ReportAchievement("level_10", 20);  // Progress never goes back.
    (*services)->ReportScore("coins", 900);
    (*services)->ReportScore("coins", 400);
  }
  auto reopened = GameServices::Open(folder / "services.db", "player1");
  ASSERT_TRUE(reopened);
  std::vector<AchievementReport> kept = (*reopened)->Achievements();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].id, "level_10");
  EXPECT_EQ(kept[0].percent, 100);
  EXPECT_EQ((*reopened)->BestScore("coins"), 900);
  EXPECT_FALSE((*reopened)->IsSignedIn());  // A new run signs in again.
}

}  // namespace
}  // namespace sandbox
