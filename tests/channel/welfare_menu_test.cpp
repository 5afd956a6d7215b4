// The welfare panels in the game's own menu scene, reached by touches from the
// city map against the local stand-in: the day's sign-in runs by itself once,
// and each icon opens its panel, which its close button closes.

#include "app/runtime.h"
#include "channel/sign_in.h"
#include "level/game_manager.h"
#include "sandbox/sandbox.h"
#include "sandbox/welfare_book.h"
#include "startup/road_fixture.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

class WelfareMenu : public Road {
 protected:
  bool Shown(const std::string& node) { return driver.Find(node) != nullptr; }
  static int Signed() { return Runtime::LocalSandbox()->GetServer().Welfare().Get(VX_Data::UserID()).signCount; }
  // Frames, in real time too, until the condition holds: the stand-in answers in real time.
  bool UntilTrue(const std::function<bool()>& done, double realSeconds = 20) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      driver.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void CloseSignIn() {
    // The picture may be closed once the signed day's picture stands.
    ASSERT_TRUE(UntilTrue([] { return SignIn::instance && SignIn::instance->isPoint; }));
    Tap("SignInRoot/SignInLayer/Close");
    ASSERT_TRUE(UntilTrue([&] { return !Shown("SignInRoot/SignInLayer/Close"); }, 5));
  }
};

TEST_F(WelfareMenu, EachPanelOpensFromTheCityMapAndTheDaysSignInRunsOnce) {
  welfareActivities = true;
  Start();
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  // The first day's sign-in runs by itself as the menu scene starts: its pictures over
  // the map, the day counted once by the stand-in.
  CloseSignIn();
  EXPECT_EQ(Signed(), 1);
  const int coinsBefore = GameManager::TC();

  Tap("WelfareIcons/BtnAward");
  ASSERT_TRUE(Until("FirstPayLayer/Window/Content/PayChild/Jump", 20)) << "not paid yet: the panel invites a purchase";
  EXPECT_FALSE(Shown("FirstPayLayer/Window/Content/GetAwardYes"));
  Tap("FirstPayLayer/Window/CloseButton");
  ASSERT_TRUE(UntilTrue([&] { return !Shown("FirstPayLayer/Window"); }, 5));

  Tap("WelfareIcons/BtnMonthAward");
  ASSERT_TRUE(Until("MonthChild/Panel/BtnBuy", 20)) << "no card: the buy button";
  Tap("MonthChild/Panel/Close");
  ASSERT_TRUE(UntilTrue([&] { return !Shown("MonthChild/Panel"); }, 5));

  // A new account has no mailbox record: its button stays hidden.
  EXPECT_FALSE(Shown("WelfareIcons/EamilButton"));

  // The icon shows the signed day's picture and pays nothing more.
  Tap("WelfareIcons/SignInButton");
  ASSERT_TRUE(Until("SignInRoot/SignInLayer/Close", 20));
  CloseSignIn();
  EXPECT_EQ(GameManager::TC(), coinsBefore);

  // Back on the map the same day: the stand-in refuses a second sign-in, and no picture opens.
  platform::SceneManager::Load("MainMenu");
  ASSERT_TRUE(OnCityMap());
  driver.Wait(3);
  EXPECT_FALSE(Shown("SignInRoot/SignInLayer/Close"));
  EXPECT_EQ(GameManager::TC(), coinsBefore);
  EXPECT_EQ(Signed(), 1);
}

TEST_F(WelfareMenu, AFirstTopUpGiftClaimedShowsOnTheMapsCounters) {
  welfareActivities = true;
  Start();
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  CloseSignIn();
  // A player who has paid once: the stand-in holds the first recharge, the device its mark.
  Runtime::LocalSandbox()->GetServer().Welfare().Update(VX_Data::UserID(), [](sandbox::WelfareRecord& r) {
    r.firstRecharge = true;
    return 0;
  });
  VX_Data::SetInt("PlayerFirstPaySucceed", 1);
  const int coinsBefore = GameManager::TC();

  Tap("WelfareIcons/BtnAward");
  ASSERT_TRUE(Until("FirstPayLayer/Window/Content/GetAwardYes", 20));
  Tap("FirstPayLayer/Window/Content/GetAwardYes");
  ASSERT_TRUE(UntilTrue([] { return GameManager::TC() > 0 && VX_Data::HasKey("SaveFirstPay"); }));
  EXPECT_GT(GameManager::TC(), coinsBefore);
  // The wallet shown over the map is the one just paid into, with no other screen opened first.
  const MainMenuState* title = MainMenuState::instance();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->menuHudTotalCoins->text, std::to_string(GameManager::TC()));
  EXPECT_EQ(title->menuHudTotalGolds->text, std::to_string(GameManager::TG()));
}

}  // namespace
}  // namespace kalvette::testing
