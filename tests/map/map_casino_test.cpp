// The casino's ship on the city map, met through the player's door: switched
// off it is nowhere and its guide points at the party bus; switched on it lies grey under a padlock that tells what
// opens it, and once the player reaches the casino's level the guide points at
// it the first time, online, and the ship leads into the casino.

#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "offers/daily_reward_system.h"
#include "shell/connectivity.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "startup/road_fixture.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/stored_account.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"
#include "tutorial/step_table.h"

namespace kalvette::testing {
namespace {

class CasinoShip : public Road {
 protected:
  void TearDown() override {
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Road::TearDown();
  }
  // A returning player on the city map with the casino switched `on` and at player level `level`.
  void OnMap(bool on, int level, bool online = true) {
    Start({.now = "2027-01-07T12:00:00"});
    AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    // The welcome and the space street's tour are behind this player.
    Global::isWelcomingOnBoardingDone.Set(true);
    Global::IsSpaceStreetTripOnBoardingDone.Set(true);
    if (OnBoarding* guide = OnBoarding::Instance()) {
      guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(guide->currentBoardingID));
      guide->onBoardingPlaying = false;
    }
    Global::ZBK_Feature_Enabled.Set(on ? 1 : 0);
    PlayerExperience::SetPL(level);
    if (!online) Connectivity::SetReachability(NetworkReachability::NotReachable);
    ReenterMap();
  }
  // Out to the career screen and back: the map's entry runs again.
  void ReenterMap() {
    Tap("CareerButton");
    driver.Wait(1.0);
    ASSERT_EQ(Screen(), StateID::CareerState);
    driver.Back();
    driver.Wait(1.5);
    ASSERT_EQ(Screen(), StateID::CitySelectionState) << driver.Tree();
    // At these levels the cook-off invites the player by itself; it is put aside.
    if (Shown(CitySelectionState::instance()->challenge.participate)) {
      Tap("ChallengePopup/Window/CloseButton");
      driver.Wait(0.5);
    }
  }
  static StateID Screen() { return MenuSystem::instance()->CurrentStateID(); }
  static int Step() { return OnBoarding::Instance() ? OnBoarding::Instance()->currentBoardingID : defaultID; }
  bool GuideShown() { return Visible("Canvas_OnBoarding/Step121") || OnBoarding::Instance()->onBoardingPlaying; }
  static CruiseRoyale& Cruise() { return CitySelectionState::instance()->cruise; }
  bool Visible(const std::string& node) { return driver.Find(node) != nullptr; }
};

TEST_F(CasinoShip, SwitchedOffNoShipShowsAndBelowItsLevelNoGuide) {
  OnMap(false, Global::unlockCasinoExperienceLevel - 1);
  EXPECT_FALSE(Visible("CruiseRoyale")) << driver.Tree();
  EXPECT_FALSE(Shown(Cruise().cruiseRoyaleInfoPopUp));
  EXPECT_NE(Step(), takeATripOnCruiseRoyaleMsg);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  // The bus tapped before the casino's level leaves the guide to come.
  Tap("PartyBusButton");
  driver.Wait(1.0);
  EXPECT_EQ(Screen(), StateID::SlotMachineState);
  EXPECT_FALSE(Global::isCruiseRoyaleOnBoardingDone.Get());
}

// With no ship, the casino's guide comes at its level all the same and points
// at the party bus, whose button ends it on the way to the slot machine.
TEST_F(CasinoShip, SwitchedOffAtItsLevelTheGuidePointsAtThePartyBusOnce) {
  OnMap(false, Global::unlockCasinoExperienceLevel);
  EXPECT_FALSE(Visible("CruiseRoyale")) << "still no ship";
  ASSERT_EQ(Step(), takeATripOnCruiseRoyaleMsg) << driver.Tree();
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  const StepRow* row = StepTable::Find(takeATripOnCruiseRoyaleMsg);
  ASSERT_TRUE(row && row->hand.from);
  platform::Node* aim = row->hand.from();
  ASSERT_NE(aim, nullptr);
  EXPECT_EQ(aim->name, "PartyBusButton");
  EXPECT_EQ(row->textFor(), "onboarding249");
  Tap("PartyBusButton");
  driver.Wait(1.0);
  EXPECT_EQ(Screen(), StateID::SlotMachineState);
  EXPECT_TRUE(Global::isCruiseRoyaleOnBoardingDone.Get());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(GuideShown());

  Tap("PartyBusBack");
  driver.Wait(1.5);
  ASSERT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(GuideShown()) << "the guide does not come again";
  EXPECT_TRUE(CitySelectionState::instance()->screenScroll->Enabled());
}

TEST_F(CasinoShip, BelowItsLevelThePadlockTellsWhatOpensItAndTheBackKeyClosesTheNotice) {
  OnMap(true, 20);
  ASSERT_TRUE(Visible("CruiseRoyale/CasinoLockButton")) << driver.Tree();
  Tap("CruiseRoyale/CasinoLockButton");
  driver.Wait(0.5);
  ASSERT_TRUE(Shown(Cruise().cruiseRoyaleInfoPopUp)) << driver.Tree();
  EXPECT_FALSE(Shown(CitySelectionState::instance()->CityMapScreenCanvas)) << "the notice stands in for the map";
  EXPECT_EQ(Cruise().zbk_Feature_HeadingText->text, "Royal Cruise");
  EXPECT_EQ(Cruise().cruiseRoyaleUnlockInfo->text, "Reach player level 107 to unlock");
  EXPECT_TRUE(Cruise().casinoTextForUnlockInfo->Enabled());
  EXPECT_FALSE(CitySelectionState::instance()->isAnyPopUpActiveForDailyQuest()) << "the quest panel waits for it";
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Shown(Cruise().cruiseRoyaleInfoPopUp));
  EXPECT_TRUE(Shown(CitySelectionState::instance()->CityMapScreenCanvas));
  EXPECT_EQ(Screen(), StateID::CitySelectionState) << "the press closed the notice and left the map alone";
}

TEST_F(CasinoShip, AtItsLevelTheGuideWaitsForTheNetworkThenLeadsIntoTheCasinoOnce) {
  OnMap(true, Global::unlockCasinoExperienceLevel, false);
  EXPECT_NE(Step(), takeATripOnCruiseRoyaleMsg) << "offline, no guide";
  EXPECT_TRUE(Shown(Cruise().casinoLockButton)) << "and the ship stays locked";

  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ReenterMap();
  ASSERT_EQ(Step(), takeATripOnCruiseRoyaleMsg) << driver.Tree();
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(Shown(Cruise().casinoLockButton));
  EXPECT_FALSE(CitySelectionState::instance()->screenScroll->Enabled()) << "the map holds still on the ship";
  Tap("CruiseRoyale/CasinoPlayButton");
  driver.Wait(1.0);
  EXPECT_EQ(Screen(), StateID::CasinoState);
  EXPECT_TRUE(Global::isCruiseRoyaleOnBoardingDone.Get());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(GuideShown());

  // Back on the map the ship is open in colour, and the guide does not come again.
  driver.Back();
  driver.Wait(1.5);
  ASSERT_EQ(Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(GuideShown());
  EXPECT_FALSE(Shown(Cruise().casinoLockButton));
  EXPECT_TRUE(Shown(Cruise().casinoPlayButton));
  EXPECT_TRUE(CitySelectionState::instance()->screenScroll->Enabled());
}

// The guide never shows over the daily reward: collecting the day lets it start.
TEST_F(CasinoShip, AtItsLevelTheGuideWaitsForTheDailyRewardToBeCollected) {
  OnMap(true, Global::unlockCasinoExperienceLevel, false);  // offline: the guide waits
  const platform::DateTime now = SessionHandler::instance()->currentTimeFromServer;
  ASSERT_FALSE(now.IsUnset());
  // Yesterday was the calendar's first day.
  DailyRewardSystem::dateInitialized.Set(Global::DateText(now.AddDays(-1)));
  DailyRewardSystem::SetLastTimeUserArrived(now.AddDays(-1));
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ReenterMap();
  ASSERT_TRUE(Visible("DailyRewardPopUp/Window")) << driver.Tree();
  EXPECT_NE(Step(), takeATripOnCruiseRoyaleMsg) << "not over the daily reward";
  EXPECT_TRUE(Shown(Cruise().casinoLockButton));

  Tap("CollectButton");
  driver.Wait(1.0);
  EXPECT_FALSE(Visible("DailyRewardPopUp/Window"));
  ASSERT_EQ(Step(), takeATripOnCruiseRoyaleMsg) << driver.Tree();
  EXPECT_FALSE(Shown(Cruise().casinoLockButton));
  Tap("CruiseRoyale/CasinoPlayButton");
  driver.Wait(1.0);
  EXPECT_EQ(Screen(), StateID::CasinoState);
  EXPECT_TRUE(Global::isCruiseRoyaleOnBoardingDone.Get());
}

}  // namespace
}  // namespace kalvette::testing
