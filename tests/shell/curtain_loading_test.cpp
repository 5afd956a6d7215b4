// The texts on the closed curtain, and the watchdog that falls back to the
// level map when the level screens came up half-built.

#include "shell/loading_text.h"
#include "shell/loading_watchdog.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

TEST_F(ShellTest, TheClosedCurtainShowsATipForALevelInEnglishAndTheLoadingWordOtherwise) {
  struct Case {
    const char* language;
    bool levelChosen;
    bool tipShown;
    bool tipFilled;
    bool loadingWord;
  };
  const Case cases[] = {
      {"English", true, true, true, false},
      {"French", true, false, true, true},
      {"English", false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.levelChosen ? ", a level" : ", a scene change"));
    Restart("Boot");
    Global::oldLanguageSelected.Set(c.language);
    Localization::SetLanguage(c.language);
    SettingScript::languageSelected = std::string(c.language) == "English" ? Languages::kEnglish : Languages::kFrench;
    MenuSystem::isLevelClicked = c.levelChosen;
    MenuSystem::isBackDisabled = true;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City1");
    driver.Frames(2);
    CloudLoadingTextScript& texts = *CloudLoadingTextScript::Instanc();
    EXPECT_EQ(platform::FindNode("Canvas_Cloud/Tip") != nullptr, c.tipShown);
    EXPECT_EQ(!texts.tipText->text.empty(), c.tipFilled);
    EXPECT_EQ(texts.loadingText->text, c.loadingWord ? Localization::Get("loading") : "");
    // The level screen opens the curtain 0.5 s after the street starts, so look at the first dot before that.
    driver.Wait(0.3);
    EXPECT_EQ(Visible("Canvas_Cloud/Loading/Dots/Dot1"), c.loadingWord) << "the dots light one after another";
  }
  Localization::SetLanguage("English");
}

class WatchdogTest : public ShellTest {
 protected:
  // A street whose level screens have the given numbers of hidden children.
  void StartWithHidden(int levelScreen, int gamePlay) {
    registerExtra = [levelScreen, gamePlay] {
      platform::SceneManager::Register("City1", [levelScreen, gamePlay](platform::Scene& s) {
        BuildTestScene(s, ShellSceneKind::kStreet);
        for (auto [name, hidden] : {std::pair{"Canvas_Level_Screen", levelScreen}, {"GamePlay", gamePlay}}) {
          platform::Node& parent = s.CreateNode(name);
          s.CreateNode("Shown", &parent);
          for (int i = 0; i < hidden; ++i) s.CreateNode("Hidden", &parent).SetActive(false);
        }
        s.CreateNode("Watchdog").AddComponent<gameloadfail>();
      });
    };
    Global::isGamePlayState = true;
    Start("City1");
  }
};

TEST_F(WatchdogTest, TwoHiddenScreensInAllSendThePlayerToTheLevelMapAfterFourSeconds) {
  StartWithHidden(1, 1);
  driver.Wait(3.9);
  EXPECT_EQ(Current(), StateID::InGameState);
  driver.Wait(0.2);
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
  EXPECT_EQ(Global::offerID, "null");
}

TEST_F(WatchdogTest, AnyOtherCountLeavesTheScreenAlone) {
  StartWithHidden(2, 1);
  driver.Wait(4.5);
  EXPECT_EQ(Current(), StateID::InGameState);
}

}  // namespace
}  // namespace kalvette::testing
