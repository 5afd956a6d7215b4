// The city map follows the player's finger: a drag across it brings the later
// streets in, a drag back brings the first ones back.

#include "map/city_selection_state.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

class CityMapDrag : public ShellTest {
 protected:
  float GridX() { return CitySelectionState::instance()->gridPos->anchoredPosition.x; }
};

TEST_F(CityMapDrag, FollowsTheFingerBothWays) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  const float start = GridX();

  driver.DragBetween({1000, 420}, {300, 420});
  driver.Wait(1.0);
  const float later = GridX();
  EXPECT_LT(later, start - 300) << "a drag to the left shows the later streets\n" << driver.Tree();

  driver.DragBetween({300, 420}, {1000, 420});
  driver.Wait(1.0);
  EXPECT_GT(GridX(), later + 300) << "a drag back shows the first streets again";
}

}  // namespace
}  // namespace kalvette::testing
