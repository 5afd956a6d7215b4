// The missions about a whole level, checked when its result is known.

#include <gtest/gtest.h>

#include "app/all_streets.h"
#include "missions/mission_fixture.h"
#include "missions/mission_system_manager.h"
#include "missions/shared_checks.h"
#include "state/level_counters.h"
#include "state/player_prefs_x.h"
#include "state/stored_progress.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

// Loads a small mission document of three streets before each test, so a result can be checked
// against missions that start without progress.
class SharedChecksTest : public MissionTest {
 protected:
  SharedChecksTest() {
    nlohmann::json document;
    AddList(document, "Bakery_Missions", 6);
    AddList(document, "Breakfast_Missions", 12);
    AddList(document, "AlpineStreet_Missions", 8);
    NewMissionManager::ParsingJsonMissionData(document.dump());
  }
  // These are plain globals that outlive the test. Left set, a sad or lost customer would reach
  // the next test's level result.
  ~SharedChecksTest() override {
    Global::isCustomerWentSad = false;
    Global::isCustomerLost = false;
    Global::noOfCustomersServedInCurrentLevel = 0;
    Global::totalNoOfCustomers = 0;
  }
  AllStreets streets;
  // A level of the street ends with this many stars.
  void Result(int city, int level, int stars) {
    Global::cityID = city;
    Global::levelNumber = level;
    MissionSystemManager::CheckLevelResult(stars);
  }
};

TEST_F(SharedChecksTest, ALevelWithoutASadCustomerCompletesTheBakerysMission) {
  const auto& calm = At(3, 4);
  Global::isCustomerWentSad = true;
  Result(3, 7, 1);
  EXPECT_FALSE(calm.isUnlocked);
  EXPECT_EQ(calm.currentProgress, 0);
  Global::isCustomerWentSad = false;
  Result(3, 8, 0);
  EXPECT_FALSE(calm.isUnlocked) << "a level without a star counts for nothing";
  Result(3, 8, 1);
  EXPECT_TRUE(calm.isUnlocked);
  // The key joins street and mission, both counted from one: At(3, 4) is stored under 45.
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsUnlocked45"));

  // A check asked for a mission its table does not name only stores that mission again.
  At(7, 9).currentProgress = 3;
  // Progress is set to 3 in memory only, so finding 3 under 810 (7 + 1, then 9 + 1) proves that
  // the call wrote it.
  SharedChecks::CheckLevel(SharedChecks::LevelCheck::kEmptyEggPan, 7, 9);
  EXPECT_FALSE(At(7, 9).isUnlocked);
  EXPECT_EQ(VX_Data::GetInt("MissionCurrentProgress810"), 3);
}

TEST_F(SharedChecksTest, FiveAlpineLevelsInARowWithEveryoneServed) {
  const auto& run = At(12, 6);
  // Four levels already stand in the row and 6 is the last of them. A repeat of 6 leaves the
  // progress at 4, one short of the target.
  Global::LevelsPlayedAlpine.Set("3|4|5|6|");
  Global::totalNoOfCustomers = 6;
  Global::noOfCustomersServedInCurrentLevel = 6;
  Result(12, 6, 2);  // the same level again adds nothing
  EXPECT_FALSE(run.isUnlocked);
  EXPECT_EQ(run.currentProgress, 4);
  // Five served out of six breaks the row: the stored list is emptied, the progress drops from 4
  // to 0 and the check itself sets isCustomerLost.
  Global::noOfCustomersServedInCurrentLevel = 5;
  Result(12, 7, 1);
  EXPECT_EQ(Global::LevelsPlayedAlpine.Get(), "");
  EXPECT_TRUE(Global::isCustomerLost);
  EXPECT_EQ(run.currentProgress, 0);
  Global::noOfCustomersServedInCurrentLevel = 6;
  // Levels 10 to 14 make five different ones from an empty row. The isCustomerLost left by the
  // broken level is not cleared here and must not hold them back.
  for (int level = 10; level < 15; ++level) Result(12, level, 1);
  EXPECT_TRUE(run.isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
