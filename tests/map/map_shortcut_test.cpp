// The city map's shortcut to the street played last, by touches: it opens that
// street's stat screen, whose play button leads on to its level map; it stays
// away for a new player and while its live switch is off.

#include <gtest/gtest.h>

#include "analytics/swrve_manager.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "shell/menu_fixture.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_progress.h"

namespace kalvette::testing {
namespace {

class MapShortcut : public ShellTest {
 protected:
  // The map opened afresh with the switch and the street played last as given.
  void OpenMap(bool switchedOn, int lastPlayed) {
    Start("MainMenu");
    driver.Wait(0.7);
    SwrveManager* live = SwrveManager::GetInstance();
    ASSERT_TRUE(live);
    live->_redirectToLastPlayedCity = switchedOn;
    CitySelectionState::LastPlayedCityID.Set(lastPlayed);
    Global::loadCitySelectionState = true;
    platform::SceneManager::Load("MainMenu");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    live = SwrveManager::GetInstance();
    ASSERT_TRUE(live);
    live->_redirectToLastPlayedCity = switchedOn;  // a switch read meanwhile does not undo the test's
  }
};

TEST_F(MapShortcut, TheShortcutOpensTheStreetPlayedLastAndItsPlayLeadsToTheLevelMap) {
  OpenMap(true, 0);
  ASSERT_TRUE(Visible("NavigationButton/Continue_Button")) << driver.Tree();
  EXPECT_TRUE(Visible("NavigationButton/Street0")) << "the button shows the street it leads to";
  EXPECT_FALSE(Visible("NavigationButton/Street1"));
  CitySelectionState::isPlayButtonClicked = false;
  Tap("NavigationButton/Continue_Button");
  driver.Wait(0.5);
  ASSERT_TRUE(Visible("StatScreen/Window")) << driver.Tree();
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked) << "the street's own play, with no cook-off bought in";
  Tap("StatPlayButton");
  driver.Wait(3.0);
  EXPECT_EQ(SceneName(), "City1");
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
}

TEST_F(MapShortcut, TheShortcutShowsOnlyWithItsSwitchAndAStreetPlayedAndFallsBackToAnOpenStreet) {
  struct Case {
    const char* what;
    bool switchedOn;
    int lastPlayed;
    bool shown;
    int leadsTo;  // the street kept as played last
  };
  const Case cases[] = {
      {"a new player has played nothing", true, -1, false, -1},
      {"the live switch is off", false, 0, false, 0},
      {"a street not bought gives way to the newest bought one", true, 5, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    driver.Stop();
    ResetRun();
    Global::citiesUnlocked = {};
    OpenMap(c.switchedOn, c.lastPlayed);
    EXPECT_EQ(Visible("NavigationButton/Continue_Button"), c.shown);
    EXPECT_EQ(CitySelectionState::LastPlayedCityID.Get(), c.leadsTo);
    if (c.shown) EXPECT_TRUE(Visible("NavigationButton/Street" + std::to_string(c.leadsTo)));
  }
}

}  // namespace
}  // namespace kalvette::testing
