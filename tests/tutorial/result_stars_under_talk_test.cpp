// The result's stars and the guide's three-star talk: time stands still while
// the talk speaks, and the stars wait for it whole, so the panel never shows
// fewer stars lit under the talk than the level has won.

#include <gtest/gtest.h>

#include "level/result_fixture.h"
#include "platform/world.h"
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

}  // namespace
}  // namespace kalvette::testing
