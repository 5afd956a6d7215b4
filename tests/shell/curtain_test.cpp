// Scene changes behind the cloud curtain: where closing it leads, by the
// screen that closed it.

#include "map/level_selection.h"
#include "platform/engine_fixture.h"
#include "shell/cloud_transition.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

constexpr double kClosingAndChange = 1.0 + 1.0 + 0.1;  // the closing clip, the change's second, a frame or two

TEST_F(ShellTest, ClosingTheLevelMapWithoutALevelReturnsToTheCityMap) {
  Global::loadLevelSelectionScreen = true;
  Start("MainMenu");
  driver.Wait(1.5);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  const int loads = platform::SceneManager::LoadCount();
  Menu().CloudStateTransition(0);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  driver.Wait(1.0);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads) << "the scene changes a second after the curtain closed";
  driver.Wait(kClosingAndChange - 1.0);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads + 1);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_FALSE(Global::loadCitySelectionState) << "taken by the new scene";
  EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud")) << "the new scene starts behind the curtain";
  driver.Wait(1.6);
  EXPECT_FALSE(Visible("Canvas_Cloud/CloudObject"));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(ShellTest, ALevelChosenOnTheLevelMapLoadsItsStreetOnTheLevelScreen) {
  Global::loadLevelSelectionScreen = true;
  Start("MainMenu");
  driver.Wait(1.5);
  Global::cityID = 4;
  Global::isGamePlayState = true;
  Global::isBGMusicOn.Set(true);
  Menu().CloudStateTransition(0);
  driver.Wait(kClosingAndChange);
  EXPECT_EQ(SceneName(), "City5");
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud/LoadingTruck"));
}

TEST_F(ShellTest, TheResultScreenOfAStreetLeadsToTheCityMapNamingTheStreetLeft) {
  Global::isGamePlayState = true;
  Global::cityID = 4;
  Start("City5");
  Menu().changeState(StateID::LevelResultState, false);
  Global::isGamePlayState = false;  // the level is over (the result screen's part)
  Menu().CloudStateTransition(0);
  driver.Wait(kClosingAndChange);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_EQ(Global::previousSceneName, "City5");
  EXPECT_TRUE(LevelSelection::fromLevelResultState);
}

TEST_F(ShellTest, ScreensThatStayInTheirSceneLoadNothing) {
  Start("MainMenu");
  Menu().changeState(StateID::StoreMenuState, false);
  const int loads = platform::SceneManager::LoadCount();
  Menu().CloudStateTransition(0);
  driver.Wait(kClosingAndChange + 1);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads);
}

// Runs the wait for silence on its own, with a music volume the test controls.
struct Listener : platform::Component {
  float volume = 1;
  bool done = false;
  platform::Routine Wait() {
    co_await WaitForSilence([this] { return volume; }, kSilenceWaitLimit);
    done = true;
  }
};

using SilenceWaitTest = EngineTest;

TEST_F(SilenceWaitTest, EnteringALevelWaitsForTheMusicToFadeButNotForever) {
  platform::Node& n = platform::CreateNode("Listener");
  auto& fading = n.AddComponent<Listener>();
  auto& stuck = n.AddComponent<Listener>();
  fading.StartRoutine(fading.Wait());
  stuck.StartRoutine(stuck.Wait());
  Frames(60);
  EXPECT_FALSE(fading.done);
  fading.volume = 0;
  Frames(1);
  EXPECT_TRUE(fading.done);
  Frames(60 * 2 - 5);
  EXPECT_FALSE(stuck.done) << "still within the limit";
  Frames(10);
  EXPECT_TRUE(stuck.done) << "music that never fades must not hold the level back";
}

}  // namespace
}  // namespace kalvette::testing
