// What a returning player finds on the maps after a real restart: the stored
// street progress, and a level-up that was still owed when the game closed.

#include <filesystem>

#include "app/all_streets.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/level_map_scroll.h"
#include "platform/temp_folder.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "startup/upgrade_rows.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/scramble.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

// Plays a restart inside one process: StartOn boots on a profile folder, Quit stops the driver and
// wipes the statics, and a second StartOn on the same folder can then show only what was stored.
// Every profile lives under scratch, and cases that must not see each other's store use folders of
// their own.
class MapProgress : public ShellTest {
 protected:
  void TearDown() override {
    ForgetProgress();
    ShellTest::TearDown();
  }
  // A new process knows nothing but what the store holds.
  static void ForgetProgress() {
    // These statics outlive the driver. Left as they were, a second start would find the first
    // run's values and the checks would pass without anything being read back. The unlock goes
    // back to 1, not 0, since a street's first level is open from the start.
    Global::starsAchievedPerLevel = {};
    Global::citiesUnlocked = {};
    Global::latestLevelUnlocked = Global::Filled(1);
  }
  // Starts at the Boot scene, so a start passes through the game's own startup instead of landing
  // on a menu. A failed ASSERT here only leaves this helper; the calling test runs on.
  void StartOn(const std::filesystem::path& profile, bool offline) {
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.offline = offline;
    options.profile = profile;
    options.now = "2027-01-07T12:00:00";
    options.registerMoreScenes = RegisterShellScenes;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    Global::IsDemoLevelCompleted.Set(true);  // a returning player is past the demo
  }
  void Quit() {
    driver.Stop();
    ResetRun();
    ForgetProgress();
  }
  // The flag goes up before the load, because the title scene is expected to come up directly on
  // the city map.
  void ToCityMap() {
    Global::loadCitySelectionState = true;
    platform::SceneManager::Load("MainMenu");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
  }
  // Reads the store past the static array, so a save can be checked by itself. The stored number
  // is scrambled and has to be unshuffled; the key ends in the zero-based street,
  // "latestLevelUnlocked0" for the first.
  static int StoredUnlock(int city) {
    return Global::Unshuffle(VX_Data::GetInt("latestLevelUnlocked" + std::to_string(city), 0));
  }
  platform::testing::TempFolder scratch;
};

TEST_F(MapProgress, AnOfflineStartShowsTheStoredStarsAndKeepsTheUnlock) {
  const std::filesystem::path profile = scratch / "offline";
  StartOn(profile, false);
  // Five levels at 3 stars make the 15 of "15/120", where 120 is 40 levels times 3, and the 5 of
  // "5/40". The unlock of 6 is the level after the fifth.
  for (int i = 0; i < 5; ++i) Global::starsAchievedPerLevel[i] = 3;
  Global::latestLevelUnlocked[0] = 6;
  Global::citiesUnlocked[1] = true;
  Global::SaveStarsAchievedPerLevel();
  Global::SaveCityDetails();
  Quit();

  StartOn(profile, true);
  ToCityMap();
  CitySelectionState& map = *CitySelectionState::instance();
  EXPECT_EQ(map.cities[0].allStarsAchievedText->text, "15/120");
  EXPECT_EQ(map.cities[0].totalLevelsText->text, "5/40");
  EXPECT_TRUE(Shown(map.cities[1].itemUnlocked)) << "the bought street stays bought";
  // A level's start stores the street's details from what the map holds.
  EXPECT_EQ(Global::latestLevelUnlocked[0], 6);
  // Saving again from the restarted run is the real check: had the offline start left the unlock
  // at its reset value of 1, this would write 1 over the stored 6.
  Global::SaveCityDetails();
  EXPECT_EQ(StoredUnlock(0), 6) << "the unlock is never stored lower than it was";
}

TEST_F(MapProgress, ALevelUpOwedAtTheStartIsShownAndThenTheStreetsOpen) {
  struct Case {
    const char* what;
    bool closeByBackKey;
  };
  // Each way of closing gets its own profile, or the second pass would start from a store where
  // the first had already settled the level-up.
  for (const Case& c : {Case{"closed by its button", false}, Case{"closed by the back key", true}}) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path profile = scratch / (c.closeByBackKey ? "back" : "button");
    StartOn(profile, false);
    // The level-up settled, and the game closed on its popup.
    PlayerExperience::SetPL(2);
    // The curve's targets are read by a zero-based index. The calculation then raises
    // isPlayerLevelUp, and quitting with it raised leaves the popup owed to the next start.
    PlayerExperience::SetPX(PlayerExperience::Curve().target.at(1));  // enough for one level
    PlayerExperience::CalculatePlayerExperience();
    ASSERT_TRUE(Global::isPlayerLevelUp.Get());
    Quit();

    StartOn(profile, false);
    ToCityMap();
    MainMenuState& title = *MainMenuState::instance();
    ASSERT_TRUE(Shown(title.playerLevelUpScreen) || Shown(title.newCityUnlockLevelUpScreen))
        << "the owed popup shows on the map's first entry";
    if (c.closeByBackKey) {
      driver.Back();
      driver.Wait(0.3);
    } else {
      Tap("PlayerLevelUpScreen/Window/Content/CollectButton");
      driver.Wait(0.3);
    }
    // Closing must clear the stored flag as well as the screen; the taps that follow prove that
    // nothing is left over the map to swallow them.
    EXPECT_FALSE(Global::isPlayerLevelUp.Get());
    Tap("City_1");
    driver.Wait(0.5);
    Tap("StatPlayButton");
    driver.Wait(3.0);
    EXPECT_EQ(Current(), StateID::LevelSelectionState) << "the street opens";
    Quit();
  }
}

// The first stop's guide waits on these two flags.
TEST_F(MapProgress, APlayerPastTheFirstLevelUpHasTheFirstWordsBehindThem) {
  // Levels 1 and 2 stand on either side of the rule: both flags stay false at 1 and are true from
  // 2 on. The level is set before the street loads.
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    StartOn(scratch / ("level" + std::to_string(level)), true);
    PlayerExperience::SetPL(level);
    Global::cityID = 0;
    Global::loadLevelSelectionScreen = true;
    platform::SceneManager::Load("City1");
    driver.Wait(2);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    EXPECT_EQ(Global::isWelcomingOnBoardingDone.Get(), level >= 2);
    EXPECT_EQ(Global::isLetsStartCookingOnBoardingDone.Get(), level >= 2);
    Quit();
  }
}

TEST(LevelMapScroll, EachLevelOpensOnItsDesignedPage) {
  AllStreets streets;
  struct Case {
    int city;
    int level;  // 1-based
    float x;
  };
  // Neighbouring levels can share a page: levels 1 to 4 of street 0 open at 2377 and level 5 moves
  // on to 2177. Street 14 ends at level 30.
  const Case cases[] = {
      {0, 1, 2377},   {0, 4, 2377},  {0, 5, 2177},   {0, 6, 1865},    {0, 11, 1665},   {0, 24, -205},
      {0, 26, -546},  {0, 29, -981}, {0, 30, -1454}, {0, 32, -1754},  {0, 36, -1954},  {0, 37, -2393},
      {0, 40, -2393}, {14, 1, 1807}, {14, 5, 1225},  {14, 27, -1382}, {14, 30, -1807},
  };
  for (const Case& c : cases) {
    // The table counts levels from 1 and DesignedX from 0, so level 5 is asked for as index 4.
    SCOPED_TRACE(std::to_string(c.city) + "/" + std::to_string(c.level));
    EXPECT_FLOAT_EQ(level_map_scroll::DesignedX(c.city, c.level - 1), c.x);
  }
  // Our longer board: the first page at its start, the last at its end, in order between.
  EXPECT_FLOAT_EQ(level_map_scroll::BoardX(0, 0, 7000, 1280), 0);
  // The far end is the view's width less the board's: 1280 - 7000 = -5720, and 1280 - 5000 = -3720
  // below.
  EXPECT_FLOAT_EQ(level_map_scroll::BoardX(0, 39, 7000, 1280), -5720);
  EXPECT_FLOAT_EQ(level_map_scroll::BoardX(14, 29, 5000, 1280), -3720);
  EXPECT_GT(level_map_scroll::BoardX(0, 4, 7000, 1280), level_map_scroll::BoardX(0, 5, 7000, 1280));
}

}  // namespace
}  // namespace kalvette::testing
