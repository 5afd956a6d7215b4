// Where the city map opens: on the part of the road the player last played, so
// the card of that street stands whole on the screen at every shape, a lower
// card's lines clear of the round buttons at the bottom left, and the next
// street to buy beside it when both fit.

#include <string>

#include "map/city_selection_state.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "state/global.h"

namespace kalvette::testing {
namespace {

class CityMapRest : public ShellTest {
 protected:
  // Out to the career screen and back: the map opens anew.
  void Reopen() {
    Tap("CareerButton");
    driver.Wait(0.4);
    driver.Back();
    driver.Wait(0.4);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
  }
  glm::vec4 Card(int city) {
    return CitySelectionState::instance()
        ->cities[static_cast<std::size_t>(city)]
        .node->GetComponent<platform::UiRect>()
        ->ScreenRect();
  }
  glm::vec4 Screen() {
    return CitySelectionState::instance()->screenScroll->node().GetComponent<platform::UiRect>()->ScreenRect();
  }
  void ExpectWhole(int city) {
    SCOPED_TRACE("City_" + std::to_string(city + 1));
    const glm::vec4 card = Card(city), screen = Screen();
    EXPECT_GE(card.x, screen.x);
    EXPECT_LE(card.x + card.z, screen.x + screen.z);
  }
};

TEST_F(CityMapRest, TheStreetPlayedLastAndTheNextToBuyAreOnTheScreenWhenTheMapOpens) {
  for (glm::ivec2 size : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720), glm::ivec2(2520, 1080)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    driver.Stop();
    ResetRun();
    Start("MainMenu", size);
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    CitySelectionState* map = CitySelectionState::instance();
    ASSERT_TRUE(map && map->cities.size() == 17u);
    const platform::Node* gift = driver.Find("GiftCodeButton");
    ASSERT_TRUE(gift);
    const glm::vec4 rowEnd = gift->GetComponent<platform::UiRect>()->ScreenRect();
    for (int last = 0; last < 17; ++last) {
      SCOPED_TRACE(last);
      Global::LatestPlayedCityID.Set(last);
      Reopen();
      ExpectWhole(last);
      // A lower card's level line keeps right of the rows of round buttons beside it.
      platform::Node* line = map->cities[static_cast<std::size_t>(last)].node->Find("Lock");
      if (line && !line->ActiveInHierarchy()) line = map->cities[static_cast<std::size_t>(last)].node->Find("Unlock");
      ASSERT_TRUE(line);
      const glm::vec4 r = line->GetComponent<platform::UiRect>()->ScreenRect();
      if (r.y < rowEnd.y + rowEnd.w && rowEnd.y < r.y + r.w) EXPECT_GE(r.x, rowEnd.x + rowEnd.z);
    }
    // Five streets bought and the fifth played: the barbecue street, next to buy, opens beside it.
    for (int city = 1; city <= 5; ++city) Global::citiesUnlocked[city] = true;
    Global::SaveCityDetails();
    Global::LatestPlayedCityID.Set(5);
    Reopen();
    ExpectWhole(5);
    ExpectWhole(6);
    // Pasta played last and the barbecue next: at 21:9 the view between the buttons' bars has room for both.
    Global::LatestPlayedCityID.Set(0);
    Reopen();
    ExpectWhole(0);
    if (size.x * 9 >= size.y * 21) ExpectWhole(6);
    for (int city = 1; city <= 5; ++city) Global::citiesUnlocked[city] = false;
    Global::SaveCityDetails();
  }
}

}  // namespace
}  // namespace kalvette::testing
