// Going home from the result screen, frame by frame as the window draws them:
// what reaches the screen is the street, then the curtain, then the city map,
// never the menu scene's screens as it builds them.

#include "level/result_fixture.h"
#include "platform/engine.h"

namespace kalvette::testing {
namespace {

bool CurtainUp() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && ((menu->cloudObject && menu->cloudObject->ActiveInHierarchy()) ||
                  (menu->closedCloudObject && menu->closedCloudObject->ActiveInHierarchy()));
}

TEST_F(ResultTest, NoFrameOnTheWayHomeShowsTheTitleOutsideTheCurtain) {
  EndLevel(1, 3);
  Tap("Result_Home");
  int shownInTheMenu = 0;
  for (int frame = 0; frame < 600; ++frame) {
    driver.Frames(1);
    const int before = platform::Engine::FramesShown();
    platform::Engine::DrawNow();
    if (platform::Engine::FramesShown() == before || SceneName() != "MainMenu") continue;
    ++shownInTheMenu;
    // The title's play button is what the player would take for the title screen.
    EXPECT_TRUE(CurtainUp() || !Visible("PlayButton")) << "frame " << frame << " of the menu scene shows the title";
    if (Current() == StateID::CitySelectionState && !CurtainUp()) break;
  }
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_GT(shownInTheMenu, 0) << "the menu scene reached the screen";
}

}  // namespace
}  // namespace kalvette::testing
