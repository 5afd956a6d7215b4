// The first screen of the menu scene comes from the intent the last scene left.

#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

struct IntentCase {
  const char* what;
  // Points at the flags in Global, so a case can set several and the test can read each back
  // afterwards.
  std::vector<bool*> set;
  StateID screen;
  std::vector<bool*> stillSet;  // intent for a later scene start
  bool curtain;
};

TEST_F(ShellTest, OnlyTheFirstIntentIsTakenAndTheCurtainOpensHalfASecondLater) {
  const IntentCase cases[] = {
      {"exterior and city map",
       {&Global::loadExteriorUpgradeScreen, &Global::loadCitySelectionState},
       StateID::ExteriorUpgradeState,
       {&Global::loadCitySelectionState},
       true},
      {"kitchen upgrades and level map",
       {&Global::loadInteriorUpgradeScreen, &Global::loadLevelSelectionScreen},
       StateID::UpgradeMenuState,
       {&Global::loadLevelSelectionScreen},
       true},
      {"city map from a level", {&Global::loadCitySelectionStateFromIngame}, StateID::CitySelectionState, {}, true},
      {"level reset", {&Global::loadLevelResetScreen}, StateID::NullStateID, {}, true},
      {"nothing", {}, StateID::MainMenuState, {}, false},
  };
  for (const IntentCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The restart clears every intent, so the flags can be set only after it. It starts on another
    // scene to leave time for that before the menu loads.
    Restart("Boot");
    for (bool* flag : c.set) *flag = true;
    platform::SceneManager::Load("MainMenu");
    driver.Frames(2);
    EXPECT_EQ(Current(), c.screen);
    for (bool* flag : c.set) {
      bool kept = std::find(c.stillSet.begin(), c.stillSet.end(), flag) != c.stillSet.end();
      // The intent that was acted on is cleared and the one that lost stays set: with exterior and
      // city map both asked for, the city map is still waiting afterwards.
      EXPECT_EQ(*flag, kept);
    }
    EXPECT_EQ(Visible("Canvas_Cloud/ClosedCloud/ClosedStill"), c.curtain);
    if (!c.curtain) continue;
    // The times add up from the start of the menu: at 0.4 s the curtain is still closed, at 0.6 s
    // it has begun to open while back stays disabled, and at 1.7 s the clouds are gone and back
    // works again.
    driver.Wait(0.4);
    EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud/ClosedStill"));
    driver.Wait(0.2);
    EXPECT_FALSE(Visible("Canvas_Cloud/ClosedCloud/ClosedStill"));
    EXPECT_TRUE(MenuSystem::isBackDisabled) << "the curtain is still moving";
    driver.Wait(1.1);
    EXPECT_FALSE(Visible("Canvas_Cloud/CloudObject/Cloud_Left"));
    EXPECT_FALSE(MenuSystem::isBackDisabled);
  }
}

TEST_F(ShellTest, AStreetEnteredForALevelStartsBehindTheClosedCurtainOnTheLevelScreen) {
  // Set before Start, which leaves the statics alone; Restart would reset them.
  Global::isGamePlayState = true;
  MenuSystem::isBackDisabled = true;  // the curtain closed in the scene before
  Start("City1");
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud/LoadingTruck"));
}

TEST_F(ShellTest, TheScreenMachineMovesTheTitlesRewardRowAndHasNoHudOfItsOwn) {
  Start("MainMenu");
  platform::Scene& scene = *platform::SceneManager::ActiveScene();
  int huds = 0;
  // Adds one for each root of that name, so a second canvas built by the screen machine would show
  // up as 2.
  for (const auto& root : scene.Roots()) huds += root->name == "Canvas_MenuHUD";
  EXPECT_EQ(huds, 1);
  platform::Node* row = nullptr;
  for (const auto& root : scene.Roots()) {
    if (root->name == "Canvas_MenuHUD") row = root->FindDeep("NextReward");
  }
  ASSERT_NE(row, nullptr);
  for (platform::Node* n : {Menu().nextRewardTextPosition.Get(), Menu().nextRewardCoinTextPosition.Get(),
                            Menu().nextRewardGemTextPosition.Get(), Menu().nextRewardGemPosition.Get(),
                            Menu().nextRewardCoinPosition.Get()}) {
    ASSERT_NE(n, nullptr);
    // Being direct children of the title's row proves that the machine moves the title's own nodes
    // and not copies of them.
    EXPECT_EQ(n->Parent(), row) << n->Path();
  }
}

}  // namespace
}  // namespace kalvette::testing
