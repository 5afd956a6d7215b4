// What the daily reward holds back on the city map, and what follows once it
// is collected by its button: a pending level-up, and with no reward due the
// seasonal event's announcement, each shown once. (The casino's guide that
// waits for it is met with the ship, in the map's tests.)

#include "events/seasonal_event_manager.h"
#include "offers/daily_reward_system.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/session_state.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"

namespace kalvette::testing {
namespace {

class DailyRewardClosing : public ShellTest {
 protected:
  static inline const platform::DateTime kNow = platform::DateTime::Utc(2027, 1, 7, 12, 0);

  void SetUp() override {
    ShellTest::SetUp();
    Global::isWelcomingOnBoardingDone.Set(true);
    Global::IsSpaceStreetTripOnBoardingDone.Set(true);
  }
  void OnMap() {
    Start("MainMenu");
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    ConfigResponse::LoadBalanceDocument();
    SessionHandler::instance()->currentTimeFromServer = kNow;
  }
  // Yesterday was the calendar's first day, so the next entry pays day 1.
  static void DayDue() {
    DailyRewardSystem::dateInitialized.Set(Global::DateText(kNow.AddDays(-1)));
    DailyRewardSystem::SetLastTimeUserArrived(kNow.AddDays(-1));
  }
  // Out to the slot machine and back: the map's entry runs again.
  void ReenterMap() {
    Menu().changeState(StateID::SlotMachineState, false);
    driver.Wait(0.5);
    Tap("PartyBusBack");
    driver.Wait(0.8);
    ASSERT_EQ(Current(), StateID::CitySelectionState) << driver.Tree();
  }
  int LevelUpsShown() { return Visible("PlayerLevelUpScreen/Window") + Visible("NewCityUnlockLevelUpScreen/Window"); }
};

TEST_F(DailyRewardClosing, AHeldBackLevelUpShowsOnceTheRewardIsCollected) {
  OnMap();
  DayDue();
  Global::isPlayerLevelUp.Set(true);
  ReenterMap();
  ASSERT_TRUE(Visible("DailyRewardPopUp/Window")) << driver.Tree();
  EXPECT_EQ(LevelUpsShown(), 0) << "not over the daily reward";

  Tap("CollectButton");
  driver.Wait(1.0);
  EXPECT_FALSE(Visible("DailyRewardPopUp/Window"));
  ASSERT_EQ(LevelUpsShown(), 1) << driver.Tree();
  Tap(Visible("PlayerLevelUpScreen/Window") ? "PlayerLevelUpScreen/Window/Content/CollectButton"
                                            : "NewCityUnlockLevelUpScreen/Window/Content/CollectButton");
  driver.Wait(1.5);
  EXPECT_EQ(LevelUpsShown(), 0) << "shown once, and not again";
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
}

// On the calendar's first day there is no reward: the map's check lets the
// seasonal event announce itself, once.
TEST_F(DailyRewardClosing, WithNoRewardDueTheSeasonalAnnouncementShowsOnce) {
  OnMap();
  Global::isPastaOnBoardingDone.Set(true);
  Global::eventStartDate.Set(Global::DateText(kNow.AddDays(2)));
  ReenterMap();
  ASSERT_EQ(DailyRewardSystem::userCurrentDayInGame.Get(), 0);
  EXPECT_FALSE(Visible("DailyRewardPopUp/Window"));
  ASSERT_TRUE(Visible("SeasonalAnnouncementPopUp/Window")) << driver.Tree();
  EXPECT_TRUE(Global::ShownSeasonalEventAnnouncementPopUp.Get());
  Tap("SeasonalAnnouncementPopUp/Window/Content/Ok");
  driver.Wait(0.5);
  EXPECT_FALSE(Visible("SeasonalAnnouncementPopUp/Window"));
  ReenterMap();
  EXPECT_FALSE(Visible("SeasonalAnnouncementPopUp/Window")) << "once";
}

// The thank-you for following the game's account comes with the next online check (the player back from the
// account's page); over the daily calendar it is only marked as shown, elsewhere on the map it shows once.
class FollowThankYou : public DailyRewardClosing, public ::testing::WithParamInterface<bool> {};

TEST_P(FollowThankYou, IsSkippedUnderTheCalendarAndShownOtherwise) {
  const bool calendarDue = GetParam();
  OnMap();
  if (calendarDue) DayDue();
  ReenterMap();
  ASSERT_EQ(Visible("DailyRewardPopUp/Window"), calendarDue) << driver.Tree();
  save::pending::isTwitterFollowed.Set(true);
  Focus(false);
  Focus(true);
  driver.Wait(2.0);
  const std::string thanks = Localization::Get("tyForFollowingUs");
  bool thanked = false;
  for (auto* label : platform::FindObjectsOfType<platform::UiLabel>(false))
    thanked |= label->text.find(thanks) != std::string::npos;
  EXPECT_EQ(thanked, !calendarDue) << driver.Tree();
  EXPECT_TRUE(save::pending::twitterFollowedPopShown.Get()) << "marked either way, so it never comes later";
}

INSTANTIATE_TEST_SUITE_P(DailyRewardClosing, FollowThankYou, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OverTheCalendar" : "OnTheBareMap"; });

}  // namespace
}  // namespace kalvette::testing
