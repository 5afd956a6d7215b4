// The result's stars and the guide's three-star talk: time stands still while
// the talk speaks, and the stars wait for it whole, so the panel never shows
// fewer stars lit under the talk than the level has won.

#include <gtest/gtest.h>

#include "events/super_chef_master.h"
#include "level/result_fixture.h"
#include "platform/world.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/stored_events.h"
#include "tutorial/level_reselection.h"

namespace kalvette::testing {
namespace {

class ResultStarsUnderTalk : public GuidedResultTest {
 protected:
  int LitStars() {
    int lit = 0;
    for (const auto& star : Result().resultScreenStars) lit += star && star->ActiveInHierarchy();
    return lit;
  }
};

TEST_F(ResultStarsUnderTalk, TheStarsComeOutOnceTheThreeStarTalkHasClosed) {
  GameManager::coinsCollected = 0;  // short of the third star: the talk opens with the panel
  EndLevel(2, 2);
  LevelReselection& talk = *LevelReselection::instance();
  ASSERT_TRUE(talk.IsOpen());
  EXPECT_EQ(LitStars(), 0) << "no star comes out while the talk holds time still";
  EXPECT_FALSE(Result().buttonsParent->ActiveSelf()) << "nor do the exits";
  Tap("TalkNext");
  driver.Frames(2);
  Tap("TalkNext");
  driver.Wait(1.5);
  ASSERT_FALSE(talk.IsOpen());
  EXPECT_EQ(LitStars(), 2);
  EXPECT_TRUE(Result().buttonsParent->ActiveSelf());
}

// The talk is a word on this result: a look at the goals and back brings the result again, not the talk.
TEST_F(ResultStarsUnderTalk, TheTalkSpeaksOncePerResult) {
  GameManager::coinsCollected = 0;
  EndLevel(2, 1);
  LevelReselection& talk = *LevelReselection::instance();
  ASSERT_TRUE(talk.IsOpen());
  Tap("TalkNext");
  driver.Frames(2);
  Tap("TalkNext");
  driver.Wait(1.5);
  ASSERT_FALSE(talk.IsOpen());
  Tap("Result_Goals");
  driver.Wait(1.5);
  ASSERT_EQ(Menu().CurrentStateID(), StateID::AchievementState);
  driver.Back();
  driver.Wait(1.5);
  ASSERT_EQ(Menu().CurrentStateID(), StateID::LevelResultState);
  EXPECT_FALSE(talk.IsOpen()) << "the talk came back over the same result";
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

// A level-up reached while the talk spoke waits behind it; it comes up as the talk closes, so the
// player's next tap on an exit goes where it says and is not spent on bringing the popup up.
TEST_F(ResultStarsUnderTalk, ALevelUpHeldBehindTheTalkShowsAsItClosesAndTheNextTapLeaves) {
  GameManager::coinsCollected = 0;
  EndLevel(2, 2);
  LevelReselection& talk = *LevelReselection::instance();
  ASSERT_TRUE(talk.IsOpen());
  Global::isPlayerLevelUp.Set(true);
  driver.Frames(3);
  EXPECT_FALSE(Visible("PlayerLevelUpScreen/Window/Content/CollectButton")) << "the popup stacked over the talk";
  Tap("TalkNext");
  driver.Frames(2);
  Tap("TalkNext");
  driver.Wait(1.5);
  ASSERT_FALSE(talk.IsOpen());
  ASSERT_TRUE(Visible("PlayerLevelUpScreen/Window/Content/CollectButton")) << "the popup waited for an exit's tap";
  Tap("PlayerLevelUpScreen/Window/Content/CollectButton");
  driver.Wait(1);
  Tap("Result_Retry");
  driver.Frames(3);
  EXPECT_EQ(Menu().CurrentStateID(), StateID::InGameState);
}

// A won street level while the chef challenge runs earns its tickets over the same result: their
// popup is read first, and the talk speaks once it is closed, never stacked over it.
TEST_F(ResultStarsUnderTalk, TheTalkWaitsWhileTheEventsTicketsAreShown) {
  const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
  Global::isSuperChefEnabledFromSwrve = true;
  Global::superChefEventStartDateFromServer.Set(Global::DateText(now - platform::TimeSpan(1, 0, 0, 0)));
  Global::superChefEventEndDateFromServer.Set(Global::DateText(now + platform::TimeSpan(9, 0, 0, 0)));
  Global::superChefVersionFromServer.Set(3);
  Global::ticketsEarnedPlayingNormalLevels = 3;
  Global::starsAchievedPerLevel[8] = 1;
  GameManager::coinsCollected = 0;
  EndLevel(12, 2);
  LevelReselection& talk = *LevelReselection::instance();
  ASSERT_TRUE(Visible("SuperChefNormalLevelTicketPopUp/Window")) << driver.Tree();
  EXPECT_FALSE(talk.IsOpen()) << "the talk stands over the tickets' popup";
  Tap("SuperChefNormalLevelTicketPopUp/Window/Content/Ok");
  driver.Frames(3);
  EXPECT_FALSE(Visible("SuperChefNormalLevelTicketPopUp/Window"));
  EXPECT_TRUE(talk.IsOpen()) << "the talk never came after the popup";
  Global::isSuperChefEnabledFromSwrve = false;
  Global::ticketsEarnedPlayingNormalLevels = 0;
  SuperChefMaster::eventRunning = false;
  SuperChefMaster::SuperChefEventAutoPopup = false;
}

}  // namespace
}  // namespace kalvette::testing
