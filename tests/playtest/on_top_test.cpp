// The tools' way through what opens by itself over the city map: the popup on
// top is cleared first, as the game hands touches to its canvases, until the
// map is clear.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/player_experience.h"
#include "playtest/on_top.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_system.h"
#include "startup/road_fixture.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

using ::testing::EndsWith;
using ::testing::UnorderedElementsAre;

class PlaytestPopupsOnTop : public Road {};

TEST_F(PlaytestPopupsOnTop, TheDaysNoticeAndTheCookOffAreClearedTopmostFirst) {
  Start({.now = "2027-01-07T12:00:00"});
  AcceptAndSignIn();
  Tap("GuestLogin");
  ASSERT_TRUE(OnCityMap());
  Global::isWelcomingOnBoardingDone.Set(true);
  Global::IsSpaceStreetTripOnBoardingDone.Set(true);
  if (OnBoarding* guide = OnBoarding::Instance()) {
    guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(guide->currentBoardingID));
    guide->onBoardingPlaying = false;
  }
  // A player the cook-off invites as the map is entered again, whose quests were claimed for them at the day's
  // end: the notice of it opens with the invitation.
  PlayerExperience::SetPL(Global::unlockCasinoExperienceLevel);
  Tap("CareerButton");
  driver.Wait(1.0);
  driver.Back();
  driver.Wait(1.5);
  ASSERT_NE(DailyQuestUIHandler::Instance(), nullptr);
  DailyQuestUIHandler::Instance()->ShowUnclaimedQuestUI();
  driver.Wait(0.5);
  ASSERT_TRUE(driver.Find("UnClaimedQuestPopup/Window")) << driver.Tree();
  ASSERT_TRUE(driver.Find("ChallengePopup/Window")) << driver.Tree();

  std::vector<std::string> cleared;
  for (int i = 0; i < 6; ++i) {
    const auto top = playtest::TopDismissal();
    if (!top) break;
    cleared.push_back(top->path);
    driver.TouchAt(top->at, true);
    driver.TouchAt(top->at, false);
    driver.Wait(0.5);
  }
  // Each touch closes the popup it was meant for: none is touched twice, nothing is left.
  EXPECT_THAT(cleared, UnorderedElementsAre(EndsWith("UnClaimedQuestPopup/Window/Content/Ok"),
                                            EndsWith("ChallengePopup/Window/CloseButton")));
  EXPECT_FALSE(driver.Find("UnClaimedQuestPopup/Window"));
  EXPECT_FALSE(driver.Find("ChallengePopup/Window"));
}

}  // namespace
}  // namespace kalvette::testing
