// The shell's entries of the table of screen pictures reach their screens,
// and nothing on them is clipped, missing or logged as an error.

#include <gtest/gtest.h>

#include "level/in_game_state.h"
#include "platform/inspect.h"
#include "platform/temp_folder.h"
#include "playtest/shots.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

TEST(MenuShots, TheShellsScreensArePicturedWithoutProblems) {
  platform::testing::TempFolder folder;
  int taken = 0;
  for (const playtest::ShotPlan& plan : playtest::AllShots()) {
    if (plan.name.rfind("shell_", 0) != 0) continue;
    SCOPED_TRACE(plan.name);
    ResetRun();
    platform::inspect::TakeProblems();  // what earlier tests left behind
    playtest::Driver driver;
    playtest::DriverOptions options;
    options.registerMoreScenes = RegisterShellScenes;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    ASSERT_TRUE(plan.reach(driver, &error)) << error;
    ASSERT_TRUE(driver.Shot(folder / (plan.name + ".png"), &error)) << error;
    for (const std::string& problem : playtest::ScreenProblems()) ADD_FAILURE() << problem;
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    ++taken;
  }
  ResetRun();
  EXPECT_EQ(taken, 5);
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The pause screen with its leave question and the connection-lost popup, all at once, in every language.
TEST(MenuShots, TheShellsTextsFitInEveryLanguage) {
  for (std::string_view language : kLanguageNames) {
    SCOPED_TRACE(std::string(language));
    ResetRun();
    platform::inspect::TakeProblems();
    playtest::Driver driver;
    playtest::DriverOptions options;
    options.registerMoreScenes = RegisterShellScenes;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    Global::oldLanguageSelected.Set(language);
    Localization::SetLanguage(language);
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City1");
    driver.Frames(2);
    MenuSystem& menu = *MenuSystem::instance();
    menu.node().GetComponent<InGameState>()->OnClickPauseButton();
    driver.Frames(2);
    ASSERT_TRUE(driver.Tap("Pause_Home", &error)) << error;
    menu.showConnectionLostPopUP();
    driver.Frames(2);
    for (const std::string& problem : playtest::ScreenProblems()) ADD_FAILURE() << problem;
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    Localization::SetLanguage("English");
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
