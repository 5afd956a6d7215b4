/*
 * Checks what GooglePlayServices does to three nodes of the city map when a sync starts or is
 * closed. SetUp hangs plain nodes into the map's fields, the tests call the service directly
 * instead of tapping buttons, and the nodes' active flags are the result.
 */
#include <gtest/gtest.h>

#include "map/city_selection_state.h"
#include "shell/menu_fixture.h"
#include "startup/google_play_services.h"

namespace kalvette::testing {
namespace {

// The city map's sync popups: either answer takes both popups away; the sync
// shows the loading screen until its answer is in, closing hides it too.
class SyncPopupsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start("MainMenu");
    map = CitySelectionState::instance();
    ASSERT_NE(map, nullptr);
    platform::Node& root = map->node();
    // Pointers to members let one loop fill all three fields, and Up reads them the same way.
    for (auto [field, name] : {std::pair{&CitySelectionState::syncSuccess, "SyncSuccess"},
                               std::pair{&CitySelectionState::loginPopup, "LoginPopup"},
                               std::pair{&CitySelectionState::loadingScreen, "Loading"}}) {
      map->*field = &platform::CreateNode(name, &root);
    }
    services = GooglePlayServices::instance();
    // The scene may already hold the service; one is created only if it does not.
    if (!services) services = &platform::CreateNode("GooglePlayServices").AddComponent<GooglePlayServices>();
  }
  bool Up(platform::Ref<platform::Node> CitySelectionState::* field) const { return (map->*field)->ActiveSelf(); }

  CitySelectionState* map = nullptr;
  GooglePlayServices* services = nullptr;
};

TEST_F(SyncPopupsTest, TheSyncHidesBothPopupsAndLoadsUntilItsAnswer) {
  // Hidden first, so that finding it up below is the work of ReloadScene.
  map->loadingScreen->SetActive(false);
  services->ReloadScene();
  EXPECT_FALSE(Up(&CitySelectionState::syncSuccess));
  EXPECT_FALSE(Up(&CitySelectionState::loginPopup));
  EXPECT_TRUE(Up(&CitySelectionState::loadingScreen));
  // No further call is made: the answer itself must take the loading screen down.
  driver.Wait(0.6);
  EXPECT_FALSE(Up(&CitySelectionState::loadingScreen));
}

TEST_F(SyncPopupsTest, ClosingHidesEverythingAndIsRemembered) {
  services->OnClickCloseSync();
  EXPECT_FALSE(Up(&CitySelectionState::syncSuccess));
  EXPECT_FALSE(Up(&CitySelectionState::loginPopup));
  EXPECT_FALSE(Up(&CitySelectionState::loadingScreen));
  EXPECT_TRUE(GooglePlayServices::isNoSyncClicked.Get());
}

}  // namespace
}  // namespace kalvette::testing
