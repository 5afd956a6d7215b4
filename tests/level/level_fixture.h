#pragma once
// A pasta level as the game builds it, entered from the level map: the shell
// and the level's screens and controllers, with no kitchen and no customers
// beyond the level's list.

#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/in_game_state_view.h"
#include "platform/world.h"
#include "shell/menu_fixture.h"
#include "startup/level_data.h"
#include "state/run_context.h"

namespace kalvette::testing {

class LevelTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetLevel();
    registerExtra = [] {
      platform::SceneManager::Register("City1", [](platform::Scene& s) {
        platform::Node& camera = s.CreateNode("Main Camera");
        camera.SetLocalPosition({0, 0, -30});
        camera.AddComponent<platform::Camera>();
        AddSoundManager(s.CreateNode("SoundManager"));
        BuildShellInto(s, ShellSceneKind::kStreet);
        BuildLevelInto(s);
        if (alsoBuild) alsoBuild(s);
      });
    };
  }
  // What a test adds to the street scene (a kitchen, say).
  static inline std::function<void(platform::Scene&)> alsoBuild;

  void TearDown() override {
    alsoBuild = nullptr;
    ShellTest::TearDown();
    ResetLevel();
  }
  static void ResetLevel() {
    platform::Time::SetTimeScale(1);
    GameManager::coinsCollected = 0;
    GameManager::coinsLost = 0;
    GameManager::canGoInside = true;
    GameManager::levelNumber = 0;
    Global::levelNumber = 0;
    Global::tipEarnedInCurrentLevel = 0;
  }

  // Enters level L of the pasta street, behind the closed curtain or not.
  void EnterLevel(int level, bool behindCurtain = false) {
    Global::isGamePlayState = true;
    Global::cityID = 0;
    Global::levelNumber = level;
    GameManager::levelNumber = level - 1;
    MenuSystem::isBackDisabled = behindCurtain;
    Start("City1");
  }
  // Enters a level and waits until it runs (goal panel shown, held and closed).
  void StartPlaying(int level = 5) {
    EnterLevel(level);
    driver.Wait(3.2);
    ASSERT_TRUE(Started()) << "the level should run 0.5 + 0.2 + 2 + 0.3 s after the scene starts";
  }

  InGameState& Screen() { return *InGameState::instance(); }
  GameManager& Level() { return *GameManager::instance(); }
  bool PanelShown() { return Screen().levelGoalDisplay->ActiveInHierarchy(); }
  bool Started() { return Level().node().ActiveInHierarchy() && !Screen().bgOverlay->ActiveSelf(); }
  int StarsLit() {
    int lit = 0;
    for (auto& star : Level().goldStar) lit += star->ActiveSelf() ? 1 : 0;
    return lit;
  }
};

}  // namespace kalvette::testing
