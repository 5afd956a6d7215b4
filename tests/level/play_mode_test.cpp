// The mode a level is played in: which run flags choose it, and what a level
// reads from it (its level file and record, burn time, coins and exit).

#include "level/play_mode.h"
#include "events/seasonal_event_manager.h"
#include "level/level_fixture.h"
#include "map/city_selection_state.h"
#include "startup/server_data_handler.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/stored_events.h"

namespace kalvette::testing {
namespace {

// Puts the mode back to the plain street. These statics outlive a test, so the fixtures call this
// both before and after each one. The chef modes come from PlayMode::Enter rather than from a
// flag, so entering kCity is what ends them.
void ClearModeFlags() {
  PlayMode::Enter(PlayModeKind::kCity);
  SeasonalEventManager::isSeasonalEventRunning = false;
  SeasonalEventManager::IsSeasonalEventClicked = 0;
  Global::isChallangeUnlocked = {};
  Global::isChallengeEnabled = {};
  CitySelectionState::isPlayButtonClicked = false;
  Global::cityID = 0;
}

// Both flags are kept per city, so the city is made current too; otherwise the mode would be
// looked up for another street.
void OpenCookOff(int city) {
  Global::cityID = city;
  Global::isChallangeUnlocked[city] = true;
  Global::isChallengeEnabled[city] = true;
}

class PlayModeTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearModeFlags(); }
  void TearDown() override { ClearModeFlags(); }
};

// Each row sets up one state and names the mode that must win. Precedence runs from the chef
// challenge through the seasonal event and an open cook-off down to the street. The seasonal event
// needs both of its flags: running without chosen, or chosen without running, still gives kCity.
TEST_F(PlayModeTest, TheFlagsChooseOneModeInTheOrderALevelFileIsChosen) {
  struct Case {
    const char* what;
    std::function<void()> set;
    PlayModeKind kind;
  } cases[] = {
      {"nothing set", [] {}, PlayModeKind::kCity},
      {"a cook-off open", [] { OpenCookOff(2); }, PlayModeKind::kChallenge},
      {"a cook-off open but the street's own play button chosen",
       [] {
         OpenCookOff(2);
         // The play button outranks the open cook-off, so the flags OpenCookOff has just set are
         // ignored.
         CitySelectionState::isPlayButtonClicked = true;
       },
       PlayModeKind::kCity},
      {"the seasonal event running but not chosen", [] { SeasonalEventManager::isSeasonalEventRunning = true; },
       PlayModeKind::kCity},
      {"the seasonal event chosen while no longer running", [] { SeasonalEventManager::IsSeasonalEventClicked = 1; },
       PlayModeKind::kCity},
      {"the seasonal event chosen over an open cook-off",
       [] {
         OpenCookOff(0);
         SeasonalEventManager::isSeasonalEventRunning = true;
         SeasonalEventManager::IsSeasonalEventClicked = 1;
       },
       PlayModeKind::kSeasonal},
      {"the chef challenge over everything",
       [] {
         OpenCookOff(0);
         SeasonalEventManager::isSeasonalEventRunning = true;
         SeasonalEventManager::IsSeasonalEventClicked = 1;
         PlayMode::Enter(PlayModeKind::kChefChallenge);
       },
       PlayModeKind::kChefChallenge},
      {"the celebrity chef", [] { PlayMode::Enter(PlayModeKind::kCelebrityChef); }, PlayModeKind::kCelebrityChef},
  };
  for (const Case& c : cases) {
    // SetUp runs once for the whole table, so without this a row would inherit the flags of the
    // rows before it.
    ClearModeFlags();
    c.set();
    EXPECT_EQ(PlayMode::Current().Kind(), c.kind) << c.what;
  }
}

TEST_F(PlayModeTest, EachModeReadsItsOwnLevelFileRecordAndBurnTime) {
  // The five level numbers all differ, so a mode that reads another mode's number fails its row.
  Global::superChefLevelNo.Set(3);
  Global::QuilloEventLevelNo.Set(2);
  Global::seasonalEventLevelNo = 11;
  Global::levelNumber = 4;
  Global::challangeLevelNumber = 5;
  Global::cityID = 2;
  // Streets share one run of records, so a level's record is its number plus the levels of the
  // streets before it. Were there 40 levels a street, number 4 in city 2 would give 4 + 2 * 40 =
  // 84.
  const int cityRecord = 4 + 2 * Global::totalLevelsPerCity[2];
  const int cookOffRecord = 5 + 2 * Global::totalChallengeLevelsPerCity[2];
  struct Case {
    PlayModeKind kind;
    std::string_view file;
    int record, shown, burn;
    bool tickets, chefEvent;
    CoinsGo coins;
    ResultExit exit;
  } cases[] = {
      {PlayModeKind::kCity, CityLevelFileName(), cityRecord, 4, Global::normalModeBurnTime, false, false,
       CoinsGo::kStars, ResultExit::kStreet},
      {PlayModeKind::kChallenge, level_files::kChallenge, cookOffRecord, 5, Global::normalModeBurnTime, true, false,
       CoinsGo::kTicket, ResultExit::kSeries},
      {PlayModeKind::kSeasonal, level_files::kSeasonal, 11, 11, Global::normalModeBurnTime, true, false,
       CoinsGo::kTicket, ResultExit::kSeries},
      {PlayModeKind::kChefChallenge, level_files::kChefChallenge, 3, 3, Global::superChefModeBurnTime, false, true,
       CoinsGo::kLikes, ResultExit::kEventScreen},
      {PlayModeKind::kCelebrityChef, level_files::kRecipeBook, 2, 2, Global::quilloEventModeBurnTime, false, true,
       CoinsGo::kLikes, ResultExit::kEventScreen},
  };
  for (const Case& c : cases) {
    // Built straight from the kind, so these readings do not depend on the flags that Current()
    // goes by.
    const PlayMode mode(c.kind);
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(mode.LevelFile(), c.file);
    EXPECT_EQ(mode.LevelRecord(), c.record);
    EXPECT_EQ(mode.LevelShown(), c.shown);
    EXPECT_EQ(mode.BurnTime(), c.burn);
    EXPECT_EQ(mode.Tickets(), c.tickets);
    EXPECT_EQ(mode.IsChefEvent(), c.chefEvent);
    EXPECT_EQ(mode.StreetLessons(), !c.chefEvent);
    EXPECT_EQ(mode.Coins(), c.coins);
    EXPECT_EQ(mode.Exit(), c.exit);
  }
  // The demo overrides the record worked out above although city 2 and level 4 are still set.
  // ClearModeFlags does not touch this switch, so it is turned off again here.
  ServerDataHandler::SetOpenDemoLevel(true);
  EXPECT_EQ(PlayMode(PlayModeKind::kCity).LevelRecord(), 0) << "the demo reads the first record";
  ServerDataHandler::SetOpenDemoLevel(false);
  Global::superChefLevelNo.Set(1);
  Global::QuilloEventLevelNo.Set(1);
  Global::seasonalEventLevelNo = 0;
  Global::challangeLevelNumber = 0;
}

// A cook-off level's result compares `score` with its target, as a street level's does.
class TicketScoreTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Cleared after the base set-up, so the test starts in the street mode whatever that set-up
    // leaves.
    ClearModeFlags();
  }
  void TearDown() override {
    LevelTest::TearDown();
    ClearModeFlags();
    GameManager::score = 0;
    Global::challangeLevelNumber = 0;
  }
};

TEST_F(TicketScoreTest, ACookOffLevelWritesTheScoreAndEachRunStartsFromNothing) {
  GameManager::score = 999;  // what the last level left behind
  OpenCookOff(0);
  Global::challangeLevelNumber = 1;
  // The cook-off is opened before the run starts, so the level begins in ticket mode.
  StartPlaying(1);
  ASSERT_TRUE(PlayMode::Current().Tickets());
  EXPECT_EQ(GameManager::score, 0) << "a new run does not read the last one's coins";
  LevelData::levelTarget = {60, 80, 100};
  // 70 reaches the first target, 60, but not 80, so one is achieved. The frame that follows
  // carries the coins into the score.
  GameManager::coinsCollected = 70;
  driver.Frames(1);
  EXPECT_EQ(GameManager::score, 70);
  EXPECT_EQ(Level().noOfGoldAchieved, 1) << "the ticket is lit";
  // 40 is below 60, so the count falls back to 0: it follows the current coins and does not hold
  // its highest value.
  GameManager::coinsCollected = 40;
  driver.Frames(1);
  EXPECT_EQ(GameManager::score, 40);
  EXPECT_EQ(Level().noOfGoldAchieved, 0);
}

}  // namespace
}  // namespace kalvette::testing
