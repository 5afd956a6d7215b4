// Where the city map opens: on the part of the road the player last played, so
// the card of that street stands whole on the screen.

#include "map/city_selection_state.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "state/global.h"

namespace kalvette::testing {
namespace {

class CityMapRest : public ShellTest {};

TEST_F(CityMapRest, TheStreetPlayedLastIsOnTheScreenWhenTheMapOpens) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(map && map->cities.size() == 17u);
  for (int last : {0, 1, 8, 10, 13, 16}) {
    SCOPED_TRACE(last);
    // Out to the career screen and back: the map opens anew.
    Global::LatestPlayedCityID.Set(last);
    Tap("CareerButton");
    driver.Wait(0.4);
    driver.Back();
    driver.Wait(0.4);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    const glm::vec4 card =
        map->cities[static_cast<std::size_t>(last)].node->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_GE(card.x, 0);
    EXPECT_LE(card.x + card.z, 1280);
  }
}

}  // namespace
}  // namespace kalvette::testing
