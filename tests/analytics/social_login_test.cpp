// The social login from the store's free tab, against the social network's
// stand-in: its reward once, the friends it brings onto the streets, the
// logout, and a login that never answers.

#include <gtest/gtest.h>

#include <tuple>

#include "analytics/facebook_manager.h"
#include "app/runtime.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/ui_label.h"
#include "sandbox/sandbox.h"
#include "save/pending_feature_values.h"
#include "shell/connectivity.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

using Answer = sandbox::SocialStandIn::Answer;

class SocialLogin : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    FacebookManager::ClearFriends();
  }
  void TearDown() override {
    FacebookManager::ClearFriends();
    ShellTest::TearDown();
  }
  void OpenFreeTab() {
    Start("MainMenu");
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState) << driver.Tree();
    ASSERT_NE(FacebookManager::instance(), nullptr);
    Social().SetAnswer(Answer::kAccept);
    Tap("StoreButton");
    driver.Wait(0.5);
    Tap("StoreTabs/Tab2");
    driver.Wait(0.3);
  }
  sandbox::SocialStandIn& Social() { return Runtime::LocalSandbox()->Social(); }
  FacebookManager& Manager() { return *FacebookManager::instance(); }
  // Waits, a quarter second of game time at a time, until the network has been
  // asked `logins` times in all and that login has ended either way.
  bool LoginEnded(int logins, int seconds = 40) {
    for (int i = 0; i < seconds * 4 && (Social().Logins() < logins || Manager().LoginPending()); ++i) driver.Wait(0.25);
    return Social().Logins() >= logins && !Manager().LoginPending();
  }
  std::string Notice() {
    MainMenuState* title = MainMenuState::instance();
    const bool shown = title && title->notificationPopUp && title->notificationPopUp->ActiveInHierarchy();
    return shown && title->notificationText ? title->notificationText->text : "";
  }
  bool Loading() {
    MenuSystem* menu = MenuSystem::instance();
    return menu && menu->loadingScreen && menu->loadingScreen->ActiveInHierarchy();
  }
};

TEST_F(SocialLogin, TheLoginPaysOnceAndBringsTheFriendsOntoTheirStreets) {
  OpenFreeTab();
  const int coins = GameManager::TC(), gems = GameManager::TG(), xp = PlayerExperience::PX();
  Tap("FreeRow0/Button");
  ASSERT_TRUE(LoginEnded(1));
  EXPECT_EQ(GameManager::TC(), coins + 1000);
  EXPECT_EQ(GameManager::TG(), gems + 10);
  EXPECT_EQ(PlayerExperience::PX(), xp + 1);  // on the bar; the popup names the coins and gems
  EXPECT_TRUE(save::pending::launchedOnce.Get());
  EXPECT_NE(Notice().find("1000"), std::string::npos) << Notice();
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(Visible("FreeRow0/Done"));
  EXPECT_FALSE(Visible("FreeRow0/Button"));
  EXPECT_EQ(social_keys::userId.Get(), "900100");
  // The stand-in's friends, each on the street it reports, in its order.
  ASSERT_EQ(FacebookManager::FriendsOfCity(0).size(), 4u);
  EXPECT_EQ(FacebookManager::FriendsOfCity(0)[1]->firstName, "Tomasz");
  EXPECT_EQ(FacebookManager::FriendsOfCity(1).size(), 2u);
  EXPECT_EQ(FacebookManager::FriendsOfCity(2).size(), 1u);
  EXPECT_TRUE(FacebookManager::FriendsOfCity(3).empty());

  // Logged out from the settings, and in again: the friends come back, the reward does not.
  MainMenuState::instance()->DisableNotificationPopUp();
  Tap("SettingsButton");
  driver.Frames(2);
  Tap("Logout");
  driver.Frames(2);
  Tap("LogoutYes");
  driver.Frames(2);
  EXPECT_FALSE(Social().LoggedIn());
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(Visible("FBLogoutPopUp/Window"));
  EXPECT_TRUE(save::pending::launchedOnce.Get()) << "a logout changes nothing stored";
  EXPECT_EQ(social_keys::userId.Get(), "900100");
  Manager().CallFBLogin(0);
  ASSERT_TRUE(LoginEnded(2));
  EXPECT_TRUE(Social().LoggedIn());
  EXPECT_EQ(GameManager::TC(), coins + 1000);
  EXPECT_EQ(GameManager::TG(), gems + 10);
  EXPECT_EQ(FacebookManager::FriendsOfCity(0).size(), 4u) << "a new list replaces the old one";
}

TEST_F(SocialLogin, ALoginThatNeverAnswersTimesOutSaysSoAndGivesTheButtonsBack) {
  OpenFreeTab();
  const int coins = GameManager::TC();
  Social().SetAnswer(Answer::kSilent);
  Tap("FreeRow0/Button");
  for (int i = 0; i < 40 && Social().Logins() == 0; ++i) driver.Wait(0.25);
  EXPECT_TRUE(Manager().LoginPending());
  EXPECT_FALSE(Visible("FreeRow0/Button")) << "the button waits with the login";
  Manager().CallFBLogin(0);  // a second press while one is on its way asks nothing more
  EXPECT_EQ(Social().Logins(), 1);
  ASSERT_TRUE(LoginEnded(1));
  EXPECT_TRUE(Manager().isFBError);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(Notice(), Localization::Get("socialLoginTimedOut"));
  EXPECT_EQ(GameManager::TC(), coins);
  EXPECT_FALSE(save::pending::launchedOnce.Get());
  EXPECT_TRUE(Visible("FreeRow0/Button"));

  // A refusal says the connection failed; then a login that answers pays.
  Social().SetAnswer(Answer::kRefuse);
  Manager().CallFBLogin(0);
  ASSERT_TRUE(LoginEnded(2));
  EXPECT_EQ(Notice(), Localization::Get("serverConnectionFailed"));
  EXPECT_EQ(GameManager::TC(), coins);
  Social().SetAnswer(Answer::kAccept);
  Manager().CallFBLogin(0);
  ASSERT_TRUE(LoginEnded(3));
  EXPECT_EQ(GameManager::TC(), coins + 1000);
  EXPECT_FALSE(Manager().isFBError);
}

TEST_F(SocialLogin, OfflineTheLoginAsksNothingAndSaysSo) {
  OpenFreeTab();
  Connectivity::SetReachability(NetworkReachability::NotReachable);
  Tap("FreeRow0/Button");
  driver.Wait(0.5);
  EXPECT_EQ(Social().Logins(), 0);
  EXPECT_FALSE(Manager().LoginPending());
  EXPECT_EQ(Notice(), Localization::Get("checkInternetConnection2"));
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(SocialFriends, NamesAreCutAfterElevenLettersAndStreetsOutsideTheMapAreLeftOut) {
  for (auto [first, last, shown] : {std::tuple{"Ana", "Reyes", "Ana Reyes"},
                                    {"Leila", "Hadda", "Leila Hadda"},  // exactly 11 letters
                                    {"Tomasz", "Lindq", "Tomasz ..."},  // 12
                                    {"Zoë", "Åström", "Zoë Åström"},    // 10 letters in more bytes
                                    {"Émilie", "Dûrand-Bé", "Émilie ..."}}) {
    PlayerFbData player;
    player.firstName = first;
    player.lastName = last;
    EXPECT_EQ(FacebookManager::ShortName(player), shown) << first;
  }
  FacebookManager::ClearFriends();
  for (int city : {0, 23, 24, -1, 0}) {
    PlayerFbData player;
    player.cityID = city;
    FacebookManager::playerLeaderBoardList.push_back(std::make_shared<const PlayerFbData>(player));
  }
  FacebookManager::SortFriendsAccordingToCity();
  EXPECT_EQ(FacebookManager::FriendsOfCity(0).size(), 2u);
  EXPECT_EQ(FacebookManager::FriendsOfCity(23).size(), 1u);
  EXPECT_TRUE(FacebookManager::FriendsOfCity(24).empty());
  FacebookManager::ClearFriends();
}

}  // namespace
}  // namespace kalvette::testing
