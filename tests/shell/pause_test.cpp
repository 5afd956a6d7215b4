// The pause screen of a level, through its buttons and the back key.

#include "level/in_game_state.h"
#include "platform/input.h"
#include "platform/world.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

// The level screen, counting how often the level is entered.
struct CountingLevelScreen : InGameState {
  static inline int enters = 0;
  void OnEnter() override { ++enters; }
};

// The level's own back handling: the first back key pauses the level.
struct BackPauses : platform::Component {
  bool armed = true;
  void Update() override {
    if (!armed || !platform::Input::BackPressed()) return;
    armed = false;
    MenuSystem::instance()->node().GetComponent<InGameState>()->OnClickPauseButton();
  }
};

class PauseTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartInLevel();
  }
  // The street scene in play, its level screen counting entries.
  void StartInLevel() {
    CountingLevelScreen::enters = 0;
    registerExtra = [] {
      platform::SceneManager::Register("City1", [](platform::Scene& s) {
        s.CreateNode("LevelBack").AddComponent<BackPauses>();
        BuildTestScene(s, ShellSceneKind::kStreet);
        MenuSystem& menu = *MenuSystem::instance();
        auto& counting = menu.node().AddComponent<CountingLevelScreen>();
        menu.states.insert(menu.states.begin(), &counting);
      });
    };
    Global::isGamePlayState = true;
    Start("City1");
    FindNode<BackPauses>()->armed = false;
    ASSERT_EQ(Current(), StateID::InGameState);
    CountingLevelScreen::enters = 0;
  }
  template <typename T>
  T* FindNode() {
    return platform::FindObjectOfType<T>();
  }
  PauseMenuState& Pause() { return *PauseMenuState::Instance(); }
  // The window loses focus during play, and the player comes back to it.
  void PauseByFocusLoss() {
    Focus(false);
    Focus(true);
    ASSERT_EQ(Current(), StateID::PauseMenuState);
  }
};

TEST_F(PauseTest, AFocusLossPausesTheLevelAndResumeReturnsToItOnce) {
  PauseByFocusLoss();
  EXPECT_EQ(Pause().backID, StateID::InGameState);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(PauseMenuState::isGamePause);
  EXPECT_TRUE(Visible("Pause_Resume"));
  Tap("Pause_Resume");
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(CountingLevelScreen::enters, 1) << "the level is entered once on resume";
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(PauseMenuState::isGamePause);
  EXPECT_FALSE(Visible("Pause_Resume"));
}

TEST_F(PauseTest, TheBackKeyThatPausesTheLevelDoesNotAlsoResumeItButTheNextOneDoes) {
  FindNode<BackPauses>()->armed = true;
  driver.Back();
  driver.Frames(2);
  EXPECT_EQ(Current(), StateID::PauseMenuState);
  driver.Back();
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(CountingLevelScreen::enters, 1);
}

TEST_F(PauseTest, RestartReloadsTheStreetIntoTheLevelScreenAndTheOldPauseTakesNoMoreTaps) {
  PauseByFocusLoss();
  PauseMenuState& old = Pause();
  old.OnClickPauseScreenEvents(PauseMenuState::kRestart);
  EXPECT_TRUE(old.isMenuButtonClicked);
  EXPECT_FALSE(PauseMenuState::isGamePause);
  old.OnClickPauseScreenEvents(PauseMenuState::kResume);
  EXPECT_EQ(CountingLevelScreen::enters, 1) << "only the restart's own entry of the level screen";
  driver.Frames(3);
  EXPECT_EQ(SceneName(), "City1");
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_FALSE(Visible("Pause_Resume"));
}

TEST_F(PauseTest, LeavingAsksFirstThenGoesToTheCityMapBehindTheCurtain) {
  PauseByFocusLoss();
  Tap("Pause_Home");
  Tap("ExitGame_No");
  EXPECT_FALSE(Visible("ExitGame_Yes"));
  EXPECT_EQ(Current(), StateID::PauseMenuState);
  Tap("Pause_Home");
  Tap("ExitGame_Yes");
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  driver.Wait(2.1);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
}

// A second touch while the curtain closes (a quick finger on the pause's other
// buttons) must not take the player somewhere the curtain's change then misses.
TEST_F(PauseTest, ATouchUnderTheClosingCurtainDoesNotStopTheWayToTheCityMap) {
  PauseByFocusLoss();
  Tap("Pause_Home");
  Tap("ExitGame_Yes");
  driver.Frames(3);
  std::string error;
  ASSERT_TRUE(driver.TapAtOnce("Pause_Resume", &error)) << error;
  Focus(false);  // and the window loses focus a moment, as the curtain closes
  Focus(true);
  driver.Wait(2.1);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  driver.Wait(3);
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the curtain opened";
}

// Something that stops the clock (a shop over the level, a lesson's talk) while
// the curtain closes, or just after the next screen came up behind it, must not
// leave the player under the curtain.
TEST_F(PauseTest, TheCurtainOpensOnTheCityMapEvenWhenTheClockStopsUnderIt) {
  const struct {
    const char* when;
    double after;      // seconds after leaving the level
    float clockAfter;  // the menu scene starts its clock again; stopped later, it stays stopped
  } cases[] = {
      {"while the curtain closes", 0.1, 1},
      {"as the city map comes up behind it", 2.1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    driver.Stop();
    ResetRun();
    StartInLevel();
    PauseByFocusLoss();
    Tap("Pause_Home");
    Tap("ExitGame_Yes");
    driver.Wait(c.after);
    platform::Time::SetTimeScale(0);
    driver.Wait(2.1 - c.after);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(Current(), StateID::CitySelectionState);
    driver.Wait(3);
    EXPECT_FALSE(Visible("Canvas_Cloud/ClosedCloud/ClosedStill")) << "the curtain opened";
    EXPECT_FALSE(MenuSystem::isBackDisabled);
    EXPECT_EQ(platform::Time::timeScale(), c.clockAfter);
    Tap("Treasury/SettingsButton");  // the city map takes touches
    EXPECT_TRUE(Visible("SettingScreen/Window/CloseButton"));
  }
}

// The settings open over the pause screen in place of its panel, and closing
// them (by their button or the back key) brings the panel back, still paused.
TEST_F(PauseTest, ClosingTheSettingsBringsThePausePanelBack) {
  PauseByFocusLoss();
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    Tap("Pause_Settings");
    EXPECT_FALSE(Visible("Pause_Resume"));
    ASSERT_TRUE(Visible("SettingScreen/Window/CloseButton"));
    if (byBackKey) {
      driver.Back();
      driver.Frames(1);
    } else {
      Tap("SettingScreen/Window/CloseButton");
    }
    EXPECT_FALSE(Visible("SettingScreen/Window/CloseButton"));
    EXPECT_TRUE(Visible("Pause_Resume"));
    EXPECT_EQ(Current(), StateID::PauseMenuState);
    EXPECT_EQ(platform::Time::timeScale(), 0);
  }
  Tap("Pause_Resume");
  EXPECT_EQ(Current(), StateID::InGameState);
}

TEST_F(PauseTest, TheDailyQuestPanelOpensOnThePauseScreenNeverDuringPlay) {
  DailyQuestManager::isShowDailyQuestUIOnRefresh = true;
  PauseByFocusLoss();
  Tap("Pause_Resume");
  driver.Wait(1);
  EXPECT_TRUE(DailyQuestManager::isShowDailyQuestUIOnRefresh) << "the wait ended with the pause";
  PauseByFocusLoss();
  driver.Wait(0.6);
  EXPECT_FALSE(DailyQuestManager::isShowDailyQuestUIOnRefresh) << "half a second of real time while time stands still";
}

}  // namespace
}  // namespace kalvette::testing
