// The welfare panels in the game's own menu scene, reached by touches from the
// city map against the local stand-in: the day's sign-in runs by itself once,
// each icon opens its panel, which its close button closes, and each reward is
// claimed by its button once, whatever the server answers, across a restart.

#include "app/runtime.h"
#include "channel/channel_keys.h"
#include "channel/eamil_data.h"
#include "channel/http_msg.h"
#include "channel/sign_in.h"
#include "channel/welfare_server.h"
#include "level/game_manager.h"
#include "map/city_selection_state.h"
#include "platform/engine.h"
#include "platform/temp_folder.h"
#include "platform/ui_label.h"
#include "sandbox/order_book.h"
#include "sandbox/sandbox.h"
#include "sandbox/welfare_book.h"
#include "shell/menu_system.h"
#include "startup/road_fixture.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

class WelfareMenu : public Road {
 protected:
  void TearDown() override {
    Welfare::timeoutSeconds = 10;
    Road::TearDown();
  }
  static sandbox::Server& Server() { return Runtime::LocalSandbox()->GetServer(); }
  // Up to the city map; a first start passes the consent and the channel's login first.
  void StartToTheMap(bool first) {
    Start({.profile = profile});
    if (first) AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
  }
  // Back to the map from elsewhere: the menu scene starts again and asks the server afresh.
  void BackToTheMap() {
    platform::SceneManager::Load("MainMenu");
    ASSERT_TRUE(OnCityMap());
  }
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
  // A paid order of the channel's account: one unit of the mailbox's coins or gems.
  static void Deliver(int kind) {
    const std::string account = VX_Data::UserOldID();
    auto order = Server().Orders().Create(account, "pack", kind, 0, sandbox::OrderState::kPaid);
    ASSERT_TRUE(order);
    ASSERT_TRUE(*Server().Orders().Deliver(order->orderId, account, kind == 1 ? 1000 : 0, kind == 2 ? 10 : 0));
  }
  static bool MailReceived() { return Server().Welfare().Get(VX_Data::UserOldID()).mailboxReceived; }
  // Opens the mailbox from its icon and taps the claim once the mail shows it.
  void ClaimMail() {
    Tap("WelfareIcons/EamilButton");
    Tap("EamilLayer/Window/Content/BtnGetYes");
  }
  void CloseMail() {
    Tap("EamilLayer/Window/Close");
    ASSERT_TRUE(UntilTrue([&] { return !Shown("EamilLayer/Window"); }, 5));
  }
  bool Settled(const std::string& node) {
    return UntilTrue([&] { return !Shown("EamilLayer/Window/Content/MaskLoad") && Shown(node); });
  }

  platform::testing::TempFolder scratch;
  std::filesystem::path profile = scratch.Path() / "welfare";
  void CloseSignIn() {
    // The picture may be closed once the signed day's picture stands.
    ASSERT_TRUE(UntilTrue([] { return SignIn::instance && SignIn::instance->isPoint; }));
    Tap("SignInRoot/SignInLayer/Close");
    ASSERT_TRUE(UntilTrue([&] { return !Shown("SignInRoot/SignInLayer/Close"); }, 5));
  }
};

// A start on one day, the next, the first again and the next again: the
// clock put back pays neither the sign-in nor the daily reward a second time.
TEST_F(WelfareMenu, AClockPutBackPaysNoDayTwice) {
  welfareActivities = true;
  const char* days[] = {"2027-02-01T12:00:00", "2027-02-02T12:00:00", "2027-02-01T12:00:00", "2027-02-02T12:00:00"};
  std::vector<int> coins;
  for (const char* day : days) {
    SCOPED_TRACE(day);
    Start({.profile = profile, .now = std::string(day)});
    if (coins.empty()) AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    // The sign-in is settled when its day is signed or refused; its picture waits for the
    // daily reward's calendar, collected here when it comes.
    const std::string collect = "DailyRewardPopUp/Window/Content/CollectButton";
    ASSERT_TRUE(UntilTrue([&] { return (SignIn::instance && SignIn::instance->isSign) || Shown(collect); }));
    if (Shown(collect)) Tap(collect);
    ASSERT_TRUE(UntilTrue([] { return SignIn::instance && SignIn::instance->isSign; }));
    driver.Wait(1);
    coins.push_back(GameManager::TC());
    driver.Stop();
  }
  EXPECT_GT(coins[1], coins[0]);
  EXPECT_EQ(coins[2], coins[1]);
  EXPECT_EQ(coins[3], coins[1]);
}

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

// The gift offered unasked as the store closes waits for a tap under way: pressed on the map's
// Goals button while the gift loads and held past its answer, the tap opens the goals, and the
// gift shows once the finger is up.
TEST_F(WelfareMenu, TheGiftOfferedAsTheStoreClosesLeavesATapUnderWayToTheMap) {
  welfareActivities = true;
  Start();
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  CloseSignIn();

  Tap("StoreButton");
  Tap("StorePanel/CloseButton");
  ASSERT_TRUE(UntilTrue([] { return MenuSystem::instance()->CurrentStateID() == StateID::CitySelectionState; }, 5));
  std::string error;
  ASSERT_TRUE(driver.Press("GoalsButton", &error)) << error;
  // Held well past the stand-in's answer.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < until) {
    driver.Frames(1);
    ASSERT_FALSE(Shown("FirstPayLayer/Window")) << "the gift opened under the finger";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(driver.Release(&error)) << error;
  EXPECT_TRUE(Until("GoalsScreen/Window", 5)) << "the tap was taken\n" << driver.Tree();
  EXPECT_TRUE(Until("FirstPayLayer/Window", 20)) << "the store's close still offers the gift";
}

// A sign-in the stand-in took while the game was away (its answer lost on the way) is paid at the
// next start of the menu scene, and shows the signed day's picture as a sign-in does: the coins and
// gems never land in the wallet unseen.
TEST_F(WelfareMenu, ASignInPaidLateShowsItsDaysPicture) {
  welfareActivities = true;
  StartToTheMap(/*first=*/true);
  CloseSignIn();
  ASSERT_EQ(Signed(), 1);
  // As if the answer to this device's sign-in had never come: its mark stands, nothing paid.
  ChannelKeys::signInClaim.Set(1);
  const int coins = GameManager::TC(), gems = GameManager::TG();
  BackToTheMap();
  ASSERT_TRUE(UntilTrue([&] { return GameManager::TC() > coins; })) << "the day was not paid";
  // The stand-in's first day: 200 coins and a gem.
  EXPECT_EQ(GameManager::TC(), coins + 200);
  EXPECT_EQ(GameManager::TG(), gems + 1);
  EXPECT_TRUE(Until("SignInRoot/SignInLayer/Close", 20)) << "paid with nothing shown";
  CloseSignIn();
  EXPECT_EQ(Signed(), 1) << "the stand-in counts the day once";
}

// A second day's start brings the daily reward's calendar and the sign-in's day: the sign-in's
// picture waits until the calendar is collected, so the two never stand over each other.
TEST_F(WelfareMenu, TheDaysSignInWaitsUntilTheDailyRewardIsCollected) {
  welfareActivities = true;
  Start({.profile = profile, .now = std::string("2027-02-01T12:00:00")});
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  ASSERT_TRUE(UntilTrue([] { return SignIn::instance && SignIn::instance->isSign; }));
  driver.Stop();

  Start({.profile = profile, .now = std::string("2027-02-02T12:00:00")});
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  ASSERT_TRUE(UntilTrue([&] { return Shown("DailyRewardPopUp/Window/Content/CollectButton"); }, 10));
  // The stand-in counts the day, then the day's picture loads.
  bool together = false;
  const auto watch = [&] { together = together || Shown("SignInRoot/SignInLayer/Close"); };
  UntilTrue([&] { return watch(), Signed() == 2; }, 10);
  for (int frame = 0; frame < 60; ++frame) {
    driver.Frames(1);
    watch();
  }
  EXPECT_FALSE(together) << "the sign-in's picture stood over the daily reward";
  Tap("DailyRewardPopUp/Window/Content/CollectButton");
  EXPECT_TRUE(Until("SignInRoot/SignInLayer/Close", 20)) << "the sign-in shows once the calendar is collected";
  EXPECT_EQ(Signed(), 2);
}

// The back key over each welfare panel, opened by its icon on the map: one press closes
// it and is used up, as is one on the server's error layer; the next, on the bare map,
// asks to leave.
TEST_F(WelfareMenu, TheBackKeyClosesEachPanelAndOnlyABareMapAsksToLeave) {
  welfareActivities = true;
  StartToTheMap(/*first=*/true);
  CloseSignIn();
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(map);
  const auto press = [&] {
    driver.Back();
    driver.Frames(2);
  };
  const auto asksToLeave = [&] { return map->pressAgainToExit && map->pressAgainToExit->ActiveInHierarchy(); };
  struct Case {
    std::string icon, ready, panel;
  };
  const Case cases[] = {
      {"WelfareIcons/BtnAward", "FirstPayLayer/Window/Content/PayChild/Jump", "FirstPayLayer/Window"},
      {"WelfareIcons/BtnMonthAward", "MonthChild/Panel/BtnBuy", "MonthChild/Panel"},
      {"WelfareIcons/SignInButton", "SignInRoot/SignInLayer/Close", "SignInRoot/SignInLayer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    Tap(c.icon);
    ASSERT_TRUE(Until(c.ready, 20));
    // The sign-in's picture closes once the signed day's picture stands.
    ASSERT_TRUE(UntilTrue([] { return SignIn::instance && SignIn::instance->isPoint; }));
    press();
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_FALSE(asksToLeave()) << "a press that closed a panel is used up";
    press();
    EXPECT_TRUE(asksToLeave());
    driver.Wait(3.5);
    ASSERT_FALSE(asksToLeave());
  }
  Server().Faults().Set(std::string(HttpMsg::CheckMonthCardDay), sandbox::Fault{.status = 500});
  Tap("WelfareIcons/BtnMonthAward");
  ASSERT_TRUE(Until("ErrorRoot/ErrorLayer/Window", 20));
  press();
  EXPECT_FALSE(Shown("ErrorRoot/ErrorLayer/Window"));
  EXPECT_FALSE(asksToLeave());
  EXPECT_FALSE(platform::Engine::QuitRequested());
}

// The first recharge's gift and the month card's day, each claimed by its
// button; a restart after the claims pays neither again.
TEST_F(WelfareMenu, TheFirstRechargeGiftAndTheCardsDayAreClaimedByTheirButtonsOnce) {
  welfareActivities = true;
  StartToTheMap(/*first=*/true);
  CloseSignIn();
  Server().Welfare().Update(VX_Data::UserID(), [](sandbox::WelfareRecord& r) {
    r.firstRecharge = true;
    r.monthDays = 5;
    return true;
  });
  BackToTheMap();
  const int coins = GameManager::TC(), gems = GameManager::TG();

  Tap("WelfareIcons/BtnAward");
  Tap("FirstPayLayer/Window/Content/GetAwardYes");
  ASSERT_TRUE(Until("FirstPayLayer/Window/Content/GetAwardNo", 20));
  EXPECT_EQ(GameManager::TC(), coins + 2000);
  EXPECT_EQ(GameManager::TG(), gems + 20);
  EXPECT_TRUE(Server().Welfare().Get(VX_Data::UserID()).firstReceived);
  // The wallet shown over the map is the one just paid into, with no other screen opened first.
  const MainMenuState* title = MainMenuState::instance();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->menuHudTotalCoins->text, std::to_string(GameManager::TC()));
  EXPECT_EQ(title->menuHudTotalGolds->text, std::to_string(GameManager::TG()));
  Tap("FirstPayLayer/Window/CloseButton");
  ASSERT_TRUE(UntilTrue([&] { return !Shown("FirstPayLayer/Window"); }, 5));

  Tap("WelfareIcons/BtnMonthAward");
  Tap("MonthChild/Panel/BtnGetAward");
  ASSERT_TRUE(Until("MonthChild/Panel/BtnNoGet", 20));
  EXPECT_EQ(GameManager::TC(), coins + 2300);
  EXPECT_EQ(GameManager::TG(), gems + 25);
  EXPECT_EQ(Server().Welfare().Get(VX_Data::UserID()).monthDays, 4);
  Tap("MonthChild/Panel/Close");

  driver.Stop();
  StartToTheMap(/*first=*/false);
  driver.Wait(2);
  EXPECT_FALSE(Shown("WelfareIcons/BtnAward")) << "the gift is taken";
  EXPECT_EQ(GameManager::TC(), coins + 2300);
  EXPECT_EQ(GameManager::TG(), gems + 25);
}

// The mailbox pays half again the channel account's order units, once: a
// refusal and a status update that times out pay nothing then; the update that
// landed while the game was gone is paid at the next start, once.
TEST_F(WelfareMenu, TheMailIsClaimedByItsButtonOnceWhateverTheServerAnswers) {
  StartToTheMap(/*first=*/true);
  EXPECT_FALSE(Shown("WelfareIcons/EamilButton")) << "no orders, no mailbox";
  Deliver(1);
  Deliver(2);
  BackToTheMap();
  ASSERT_TRUE(UntilTrue([&] { return Shown("WelfareIcons/EamilButton/RedIcon"); }));
  const int coins = GameManager::TC(), gems = GameManager::TG();

  // Refused: the claim's hint, nothing paid, the claim button still there.
  Server().Faults().Set("/api/orderTotal/updateStauts", sandbox::Fault{.status = 500});
  ClaimMail();
  ASSERT_TRUE(Settled("EamilLayer/Window/Content/GetAwardError"));
  EXPECT_EQ(GameManager::TC(), coins);
  EXPECT_FALSE(MailReceived());
  Tap("EamilLayer/Window/Content/GetAwardError");
  EXPECT_TRUE(Shown("EamilLayer/Window/Content/BtnGetYes"));
  CloseMail();

  // No answer in time: the record, read again, says the server has not taken it yet.
  Welfare::timeoutSeconds = 0.3;
  Server().Faults().Set("/api/orderTotal/updateStauts", sandbox::Fault{.delayMs = 2000});
  ClaimMail();
  ASSERT_TRUE(Settled("EamilLayer/Window/Content/GetAwardError"));
  EXPECT_EQ(GameManager::TC(), coins);
  // The late update lands while the game is killed; the next start pays it once.
  ASSERT_TRUE(UntilTrue([] { return MailReceived(); }));
  Server().Faults().ClearAll();
  driver.Stop();
  Welfare::timeoutSeconds = 10;
  StartToTheMap(/*first=*/false);
  ASSERT_TRUE(UntilTrue([&] { return GameManager::TC() == coins + 900; }));
  EXPECT_EQ(GameManager::TG(), gems + 3);
  EXPECT_FALSE(ChannelKeys::mailboxClaim.Exists());
  EXPECT_FALSE(Shown("WelfareIcons/EamilButton/RedIcon"));
  // The mail shows the claimed button; a later start pays nothing more.
  Tap("WelfareIcons/EamilButton");
  ASSERT_TRUE(Until("EamilLayer/Window/Content/BtnGetNo", 20));
  EXPECT_FALSE(Shown("EamilLayer/Window/Content/BtnGetYes"));
  driver.Stop();
  StartToTheMap(/*first=*/false);
  driver.Wait(2);
  EXPECT_EQ(GameManager::TC(), coins + 900);
  EXPECT_EQ(GameManager::TG(), gems + 3);
}

// A claim the server takes at once is paid at once; a second tap while it is on
// its way claims nothing more, and the game killed right after keeps the award.
TEST_F(WelfareMenu, AMailClaimedWithTwoTapsIsPaidOnceAndSurvivesAKill) {
  StartToTheMap(/*first=*/true);
  Deliver(1);
  BackToTheMap();
  const int coins = GameManager::TC();
  Tap("WelfareIcons/EamilButton");
  ASSERT_TRUE(Until("EamilLayer/Window/Content/BtnGetYes", 20));
  ASSERT_TRUE(EamilData::Instance() && EamilData::Instance()->CoinSum);
  EXPECT_EQ(EamilData::Instance()->CoinSum->text, "x900");
  std::string error;
  ASSERT_TRUE(driver.Tap("EamilLayer/Window/Content/BtnGetYes", &error)) << error;
  driver.Frames(1);
  driver.Tap("EamilLayer/Window/Content/BtnGetYes", &error);  // under the mask by now, or a second claim
  ASSERT_TRUE(Settled("EamilLayer/Window/Content/BtnGetNo"));
  EXPECT_EQ(GameManager::TC(), coins + 900);
  EXPECT_FALSE(Shown("WelfareIcons/EamilButton/RedIcon"));
  EXPECT_TRUE(MailReceived());
  driver.Stop();  // killed before anything else is saved
  StartToTheMap(/*first=*/false);
  driver.Wait(2);
  EXPECT_EQ(GameManager::TC(), coins + 900);
}

}  // namespace
}  // namespace kalvette::testing
