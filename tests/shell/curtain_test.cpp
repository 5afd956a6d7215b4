// Scene changes behind the cloud curtain: where closing it leads, by the
// screen that closed it.

#include "map/level_selection.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "shell/cloud_transition.h"
#include "shell/menu_fixture.h"
#include "shell/sound_manager.h"

namespace kalvette::testing {
namespace {

constexpr double kClosingAndChange = 1.0 + 1.0 + 0.1;  // the closing clip, the change's second, a frame or two

TEST_F(ShellTest, ClosingTheLevelMapWithoutALevelReturnsToTheCityMap) {
  Global::loadLevelSelectionScreen = true;
  Start("City1");  // the level map lives in the street scenes
  driver.Wait(1.5);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  const int loads = platform::SceneManager::LoadCount();
  Menu().CloudStateTransition(0);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  driver.Wait(1.0);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads) << "the scene changes a second after the curtain closed";
  EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud/ClosedStill")) << "the screen shows between the closed masses";
  EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud/ClosedSky")) << "a tall screen shows above and below the clouds";
  // The sliding masses' plain bodies end inside the window: over the closed picture their edges were seams.
  for (const char* mass : {"Canvas_Cloud/CloudObject/Cloud_Left", "Canvas_Cloud/CloudObject/Cloud_Right"}) {
    EXPECT_FALSE(Visible(mass)) << mass << " lies over the closed picture";
  }
  driver.Wait(kClosingAndChange - 1.0);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads + 1);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_FALSE(Global::loadCitySelectionState) << "taken by the new scene";
  EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud/ClosedStill")) << "the new scene starts behind the curtain";
  driver.Wait(1.6);
  EXPECT_FALSE(Visible("Canvas_Cloud/CloudObject/Cloud_Left"));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

// The curtain that opens a level blows up and fades as one sheet: the closed picture grows to cover the
// window at every shape, closed as while it zooms, and no mass lies over it, since two layers fading
// together hide more than one and their edges showed as seams.
TEST_F(ShellTest, TheZoomingCurtainFadesAsOneSheetWithNoSeams) {
  for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
    SCOPED_TRACE(size.x);
    Global::loadLevelSelectionScreen = true;
    Start("City1", size);
    driver.Wait(1.5);
    auto rect = [&](const char* path) {
      const platform::Node* n = driver.Find(path);
      return n ? n->GetComponent<platform::UiRect>()->ScreenRect() : glm::vec4(0);
    };
    auto covers = [](glm::vec4 picture, glm::vec4 screen) {
      return picture.x <= screen.x && picture.x + picture.z >= screen.x + screen.z && picture.y <= screen.y &&
             picture.y + picture.w >= screen.y + screen.w;
    };
    Menu().CloudStateTransition(0);
    driver.Wait(1.05);  // closed, before the scene changes
    EXPECT_TRUE(covers(rect("Canvas_Cloud/ClosedCloud/ClosedStill"), rect("Canvas_Cloud")))
        << "the closed picture leaves the window's edges to the masses";
    Menu().CloudStateTransition(1);
    driver.Frames(15);
    const platform::Node* middle = driver.Find("CloudObject/Cloud_Middle");
    ASSERT_TRUE(middle) << "the closed picture does not zoom";
    const float fade = middle->GetComponent<platform::UiImage>()->color.a;
    EXPECT_GT(fade, 0.05f);
    EXPECT_LT(fade, 0.95f) << "the curtain is not fading yet";
    const glm::vec4 screen = rect("Canvas_Cloud");
    const glm::vec4 picture = rect("CloudObject/Cloud_Middle");
    EXPECT_TRUE(covers(picture, screen)) << "the zoomed picture leaves the window's edges to the masses";
    for (const char* mass : {"CloudObject/Cloud_Left", "CloudObject/Cloud_Right"})
      EXPECT_EQ(driver.Find(mass), nullptr) << mass << " fades over the picture";
    driver.Wait(1.2);
    EXPECT_FALSE(Visible("Canvas_Cloud/CloudObject/Cloud_Middle"));
    // The next curtain slides both masses in again.
    Menu().CloudStateTransition(0);
    driver.Wait(0.5);
    EXPECT_TRUE(Visible("Canvas_Cloud/CloudObject/Cloud_Left"));
    EXPECT_TRUE(Visible("Canvas_Cloud/CloudObject/Cloud_Right"));
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
}

// The level map chooses a level: gameplay intent, and the music fading out.
struct LevelChoice {
  bool fadeMusic;
};

TEST_F(ShellTest, ALevelChosenLoadsItsStreetOnceTheMusicIsSilentButWaitsNoLongerThanItsLimit) {
  for (LevelChoice choice : {LevelChoice{true}, LevelChoice{false}}) {
    SCOPED_TRACE(choice.fadeMusic ? "the music fades" : "nothing fades the music");
    Restart("Boot");
    Global::loadLevelSelectionScreen = true;
    platform::SceneManager::Load("City1");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    Global::cityID = 4;
    Global::isGamePlayState = true;
    Global::isBGMusicOn.Set(true);
    SoundManager& sound = *SoundManager::Instance();
    sound.bgMusicSource->volume = 0.5f;
    if (choice.fadeMusic) Menu().StartRoutine(sound.GraduallyReduceBGVol());
    Menu().CloudStateTransition(0);
    driver.Wait(kClosingAndChange);
    if (!choice.fadeMusic) {
      EXPECT_EQ(SceneName(), "City1") << "the music is not silent yet";
      driver.Wait(kSilenceWaitLimit);
    }
    EXPECT_EQ(SceneName(), "City5");
    EXPECT_EQ(Current(), StateID::InGameState);
    EXPECT_TRUE(Visible("Canvas_Cloud/ClosedCloud/LoadingTruck"));
  }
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

// A home button touched again and again as the curtain closes (the touches come
// faster than the clouds) still leads home once, on the first close's time.
TEST_F(ShellTest, ClosingAgainWhileTheCurtainClosesDoesNotPutOffTheChange) {
  Global::isGamePlayState = true;
  Start("City1");
  Menu().changeState(StateID::LevelResultState, false);
  Global::isGamePlayState = false;
  const int loads = platform::SceneManager::LoadCount();
  for (int close = 0; close < 4; ++close) {
    Menu().CloudStateTransition(0);
    driver.Wait(0.5);
  }
  driver.Wait(kClosingAndChange - 2.0);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads + 1);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  driver.Wait(1.6);
  EXPECT_FALSE(Visible("Canvas_Cloud/ClosedCloud/ClosedStill")) << "the curtain opened";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(ShellTest, ScreensThatStayInTheirSceneLoadNothing) {
  Start("MainMenu");
  Menu().changeState(StateID::StoreMenuState, false);
  const int loads = platform::SceneManager::LoadCount();
  Menu().CloudStateTransition(0);
  driver.Wait(kClosingAndChange + 1);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads);
}

}  // namespace
}  // namespace kalvette::testing
