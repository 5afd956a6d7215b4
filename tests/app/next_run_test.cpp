// Two runs of the game in one process, each on a profile of its own (as the
// playtest and the tests play them): the second reads its player's records
// and language again, knowing nothing of the first one's.

#include <gtest/gtest.h>

#include "missions/new_mission_manager.h"
#include "playtest/driver.h"
#include "quests/custom_achievements_manager.h"
#include "shell/localization.h"
#include "startup/config_response.h"

namespace kalvette::testing {
namespace {

TEST(NextRun, ReadsItsPlayersRecordsAndLanguageAgain) {
  playtest::Driver driver;
  playtest::DriverOptions options;
  options.firstScene = "MainMenu";
  options.offline = true;
  std::string error;
  ASSERT_TRUE(driver.Start(options, &error)) << error;
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  // What the first player did, in memory only.
  Localization::SetLanguage("Chinese");
  ASSERT_FALSE(CustomAchievementsManager::customAchievements.empty());
  CustomAchievementsManager::customAchievements.front().isUnlocked = true;
  ASSERT_FALSE(NewMissionManager::_newMissionLIst.empty());
  ASSERT_FALSE(NewMissionManager::_newMissionLIst.front().empty());
  NewMissionManager::_newMissionLIst.front().front().isUnlocked = true;
  driver.Stop();

  ASSERT_TRUE(driver.Start(options, &error)) << error;
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(Localization::language(), "English");
  ASSERT_FALSE(CustomAchievementsManager::customAchievements.empty());
  EXPECT_FALSE(CustomAchievementsManager::customAchievements.front().isUnlocked);
  ASSERT_FALSE(NewMissionManager::_newMissionLIst.empty());
  ASSERT_FALSE(NewMissionManager::_newMissionLIst.front().empty());
  EXPECT_FALSE(NewMissionManager::_newMissionLIst.front().front().isUnlocked);
  driver.Stop();
}

}  // namespace
}  // namespace kalvette::testing
