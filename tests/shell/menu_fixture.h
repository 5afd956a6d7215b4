#pragma once
// The shell in scenes of its own, driven like the game: the menu scene
// "MainMenu" and the street scenes "City1" to "City17", each a camera, a level
// controller (streets), a sound player and what the shell builds, run by the test driver on a
// fresh profile. Every test starts a fresh run: the statics that outlive
// scenes go back to their start values.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/menu_system_view.h"
#include "level/game_manager.h"
#include "level/pause_menu_state.h"
#include "map/level_selection.h"
#include "map/weekly_challenge.h"
#include "offers/persistent_starter_pack_system.h"
#include "platform/app_events.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "playtest/driver.h"
#include "quests/daily_quest_manager.h"
#include "services/setting_script.h"
#include "shell/connectivity.h"
#include "shell/menu_system.h"
#include "shell/sound_manager_setup.h"
#include "state/city_arrays.h"
#include "state/global.h"
#include "state/level_counters.h"

namespace kalvette::testing {

inline void BuildTestScene(platform::Scene& scene, ShellSceneKind kind) {
  platform::Node& camera = scene.CreateNode("Main Camera");
  camera.SetLocalPosition({0, 0, -30});
  camera.AddComponent<platform::Camera>();
  if (kind == ShellSceneKind::kStreet) scene.CreateNode("GameManager").AddComponent<GameManager>();
  AddSoundManager(scene.CreateNode("SoundManager"));
  BuildShellInto(scene, kind);
}

inline void RegisterShellScenes() {
  platform::SceneManager::Register("MainMenu", [](platform::Scene& s) { BuildTestScene(s, ShellSceneKind::kMenu); });
  for (int city = 1; city <= 17; ++city) {
    platform::SceneManager::Register("City" + std::to_string(city),
                                     [](platform::Scene& s) { BuildTestScene(s, ShellSceneKind::kStreet); });
  }
}

// The menus read street progress from the store when they open, so what a test
// set up in the arrays is stored first, as a returning player has it.
inline void StoreProgressArrays() {
  Global::SaveStarsAchievedPerLevel();
  Global::SaveChallangeStarsAchievedPerLevel();
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();
  Global::SaveCurrentLevelOfCities();
  Global::SaveChallangeCurrentLevelOfCities();
  Global::SaveDailyBonus();
  Global::SaveChallangeTimer();
  Global::SaveChallangedtimerEnd();
}

// The run-time state of a fresh run of the game.
inline void ResetRun() {
  MenuSystem::ResetRunStatics();
  PauseMenuState::isGamePause = false;
  LevelSelection::fromLevelResultState = false;
  SettingScript::languageSelected = Languages::kEnglish;
  // A reset's mark sends the next title screen straight on to the city map.
  SettingScript::isReset = false;
  DailyQuestManager::isShowDailyQuestUIOnRefresh = false;
  DailyQuestManager::showQuestUIOnRefresh.Clear();
  // A result's marks that the next screen may surface the starter pack.
  PersistentStarterPackSystem::shouldShowDailySurfacingPopup = false;
  PersistentStarterPackSystem::checkAfterSixthLevel = false;
  Global::cityID = 0;
  Global::isGamePlayState = false;
  Global::isSuperChefGameMode = false;
  Global::isQuilloEventGameMode = false;
  Global::loadCitySelectionStateFromIngame = false;
  Global::loadCitySelectionState = false;
  Global::loadInteriorUpgradeScreen = false;
  Global::loadExteriorUpgradeScreen = false;
  Global::loadLevelSelectionScreen = false;
  Global::loadLevelResetScreen = false;
  Global::previousSceneName.clear();
  Global::listOfKeysToBePushedtoCloud.clear();
  Global::loadDelay = 0;
  Global::loadTime = 0;
  Global::isTablet = false;
  Global::seg_container = {};
  Global::seg_temp_container = {};
  WeeklyChallenge::pickList.clear();  // the cook-off's choice list lives for one run of the game
  WeeklyChallenge::pickListFilled = false;
  Global::ftue_temp_container = {};
  Global::isPBServerTimedOut = false;
  Global::pluginsInitialized = false;
  Global::dailyQuestAnimationOver = false;
  // The calendar's popup marks itself showing and clears the mark only when it closes, so a run that
  // stopped with it open would hold back the next run's dated offers and level-ups.
  Global::isShowingDailyReward = false;
  Global::playSuperChefGirlAnimator = false;
  Global::isDailyQuestOpenFromOnBoarding = false;
  Global::invokedFromState = "NullStateID";
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::launchSource = "unknown";
  Global::notificationType.reset();
}

// What a new start of the program has in memory: a test starts from it, and
// keeps what it builds there through its own restarts.
inline void FreshProcess() {
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Global::ResetCityArrays();
  Global::ResetLevelCounters();
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProcess();
    ResetRun();
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }

  // Starts the game on the given scene; intent set before comes into it.
  void Start(const std::string& scene, glm::ivec2 size = {1280, 720}) {
    playtest::DriverOptions options;
    options.firstScene = scene;
    options.size = size;
    options.now = "2027-01-07T12:00:00";
    options.registerMoreScenes = [extra = registerExtra] {
      RegisterShellScenes();
      StoreProgressArrays();
      if (extra) extra();
    };
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    // The title screen hands the player over to the city map 0.2 s after the menu scene starts.
    if (scene == "MainMenu") driver.Wait(0.3);
  }
  void Restart(const std::string& scene) {
    driver.Stop();
    ResetRun();
    Start(scene);
  }

  MenuSystem& Menu() { return *MenuSystem::instance(); }
  StateID Current() { return Menu().CurrentStateID(); }
  std::string SceneName() { return platform::SceneManager::ActiveScene()->name; }
  bool Visible(const std::string& node) { return driver.Find(node) != nullptr; }
  void Tap(const std::string& node) {
    std::string error;
    ASSERT_TRUE(driver.Tap(node, &error)) << error << "\n" << driver.Tree();
  }
  // The application loses or regains focus, as the window reports it.
  void Focus(bool focused) {
    platform::BroadcastFocus(focused);
    driver.Focus(focused);
  }

  std::function<void()> registerExtra;
  playtest::Driver driver;
};

}  // namespace kalvette::testing
