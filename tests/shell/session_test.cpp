// The books of runs: sessions, the first launch and the retention events.

#include "analytics/session_books.h"
#include "offers/daily_reward_system.h"
#include "platform/services.h"
#include "shell/menu_fixture.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

using Event = AnalyticsManager::AnalyticsEventName;

// The first start has already cleared the first-launch flag by the time it is read, while the
// fresh-user flag is still set. The street and menu loads that follow must leave the session count
// at 1.
TEST_F(ShellTest, AFirstStartCountsOneSessionAndMarksANewPlayerOncePerRun) {
  Start("MainMenu");
  EXPECT_EQ(Global::SessionCount.Get(), 1);
  EXPECT_FALSE(Global::IsFirstLaunch.Get());
  EXPECT_TRUE(Global::isFreshUser.Get());
  EXPECT_TRUE(Global::seg_container[14]) << "a desktop counts as an unknown device";
  EXPECT_EQ(Global::launchSource, "Launcher");
  EXPECT_EQ(Global::bucketID.Get(), "control_group");
  platform::SceneManager::Load("City1");
  driver.Frames(2);
  platform::SceneManager::Load("MainMenu");
  driver.Frames(2);
  EXPECT_EQ(Global::SessionCount.Get(), 1) << "scene changes are not sessions";
}

// The retention check is reached by loading the main menu, so the flag and the back-dated first
// launch must be set before each load. A fired event leaves "fired" under "RetentionEvent_" plus
// its name.
TEST_F(ShellTest, ARetentionEventFiresOncePerAccountForTheBracketReached) {
  Start("Boot");
  Global::IsFirstLaunch.Set(false);
  // Counting back from the game's own clock keeps the age at 25 days whatever date that clock
  // shows.
  DailyRewardSystem::SetFirstLaunchDate(platform::Services::Clock().LocalNow().AddDays(-25));
  platform::SceneManager::Load("MainMenu");
  driver.Frames(2);
  EXPECT_FALSE(VX_Data::HasKey("RetentionEvent_Seg_retention_d14_passed")) << "day 25 lies between brackets";
  EXPECT_FALSE(VX_Data::HasKey("RetentionEvent_Seg_retention_d30_passed"));
  DailyRewardSystem::SetFirstLaunchDate(platform::Services::Clock().LocalNow().AddDays(-31));
  platform::SceneManager::Load("MainMenu");
  driver.Frames(2);
  EXPECT_EQ(VX_Data::GetString("RetentionEvent_Seg_retention_d30_passed"), "fired");
}

// Brackets have an end as well as a start: day 21 still counts for d14 but day 25 for nothing, and
// day 45 counts for d30 but day 50 for nothing. The last one, d360, still holds at day 5000.
TEST(RetentionBrackets, EachDayCountFallsInItsBracket) {
  const std::pair<int, std::optional<Event>> cases[] = {
      {0, std::nullopt},
      {1, Event::Seg_retention_d1_passed},
      {6, Event::Seg_retention_d3_passed},
      {13, Event::Seg_retention_d7_passed},
      {21, Event::Seg_retention_d14_passed},
      {25, std::nullopt},
      {31, Event::Seg_retention_d30_passed},
      {45, Event::Seg_retention_d30_passed},
      {50, std::nullopt},
      {61, Event::Seg_retention_d60_passed},
      {80, std::nullopt},
      {179, Event::Seg_retention_d90_passed},
      {359, Event::Seg_retention_d180_passed},
      {5000, Event::Seg_retention_d360_passed},
  };
  for (auto [days, event] : cases) EXPECT_EQ(SessionBooks::RetentionEventFor(days), event) << days << " days";
}

}  // namespace
}  // namespace kalvette::testing
