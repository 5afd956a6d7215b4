// A street whose pictures are downloaded: its first visit from the city map waits
// behind the download popup, then opens the street's panel, as a player sees it.

#include <chrono>
#include <thread>

#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "shell/menu_fixture.h"
#include "startup/game_bundles.h"
#include "state/city_arrays.h"

namespace kalvette::testing {
namespace {

constexpr int kTexMex = 2;

class StreetArtVisit : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Game::ResetRun();
  }
  void TearDown() override {
    Global::citiesUnlocked[kTexMex] = false;
    Global::citiesDownloaded[kTexMex] = false;
    ShellTest::TearDown();
    Game::ResetRun();
  }
};

TEST_F(StreetArtVisit, TheFirstVisitShowsTheDownloadThenThePanelAndPlays) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  Global::citiesUnlocked[kTexMex] = true;
  CitySelectionState::instance()->CheckCities();
  driver.Wait(0.2);

  Tap("City_3");
  // The download starts a tenth of a second of real time after the tap, and is quick.
  bool popupSeen = false, panelEarly = false;
  for (int i = 0; i < 4000 && !Game::myBundle[kTexMex]; ++i) {
    driver.Frames(1);
    popupSeen |= Visible("downloadCityPopup/Window");
    panelEarly |= Visible("StatScreen/Window") && !Game::myBundle[kTexMex];
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(popupSeen) << "the pictures are fetched behind the popup";
  EXPECT_FALSE(panelEarly) << "the panel opened before the pictures were in";
  ASSERT_TRUE(Game::myBundle[kTexMex]) << "the download never ended";
  driver.Wait(0.2);
  EXPECT_FALSE(Visible("downloadCityPopup/Window")) << "the popup stayed over the panel";
  ASSERT_TRUE(Visible("StatScreen/Window")) << driver.Tree();
  EXPECT_TRUE(Global::citiesDownloaded[kTexMex]);
  // With its art in, the panel pictures what the street cooks with.
  for (const char* spot : {"IngredientImage1", "IngredientImage2"})
    EXPECT_TRUE(Visible(std::string("StatScreen/Window/Header/") + spot)) << spot;

  Tap("StatPlayButton");
  driver.Wait(3.0);
  EXPECT_EQ(SceneName(), "City3");

  // Once in, a later visit opens the panel at once.
  Global::loadCitySelectionState = true;
  platform::SceneManager::Load("MainMenu");
  driver.Wait(1.5);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  Tap("City_3");
  driver.Frames(1);
  EXPECT_FALSE(Visible("downloadCityPopup/Window"));
  EXPECT_TRUE(Visible("StatScreen/Window"));
}

}  // namespace
}  // namespace kalvette::testing
