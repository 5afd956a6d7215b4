// Where the city map opens: on the part of the road the player last played, so
// the card of that street stands whole on the screen at every shape, a lower
// card's lines clear of the round buttons at the bottom left, and the next
// street to buy beside it when both fit.

#include <string>

#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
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
  // The chef events' launchers and their timers, as they come up on the map.
  std::vector<const platform::Node*> ShowChefLaunchers() {
    SuperChefMaster::Instance()->superChefUIHandler.ShowIcon(true);
    QuilloEventMaster::Instance()->quilloEventUIHandler.ShowIcon(true);
    std::vector<const platform::Node*> parts;
    for (const char* name : {"ChefChallengeButton", "CelebrityChefButton"}) {
      const platform::Node* button = driver.Find(name);
      parts.push_back(button);
      parts.push_back(button ? button->Find("TimerPill") : nullptr);
    }
    return parts;
  }
  void HideChefLaunchers() {
    SuperChefMaster::Instance()->superChefUIHandler.ShowIcon(false);
    QuilloEventMaster::Instance()->quilloEventUIHandler.ShowIcon(false);
  }
  float MapAt() { return CitySelectionState::instance()->gridPos->anchoredPosition.x; }
};

bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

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
    // Pasta played last and the barbecue next: from 16:9 on there is room for both.
    Global::LatestPlayedCityID.Set(0);
    Reopen();
    ExpectWhole(0);
    if (size.x * 9 >= size.y * 16) ExpectWhole(6);
    for (int city = 1; city <= 5; ++city) Global::citiesUnlocked[city] = false;
    Global::SaveCityDetails();
  }
}

// The chef events' launchers come up at the right a moment after the map opens: the card the map opened
// on glides clear of them, unless the player has moved the map by then.
TEST_F(CityMapRest, AChefLauncherComingUpOverTheOpeningCardMovesTheMapUntilThePlayerHasMovedIt) {
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    driver.Stop();
    ResetRun();
    Start("MainMenu", size);
    driver.Wait(6.0);  // past the visit's own event checks
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    CitySelectionState* map = CitySelectionState::instance();
    int moved = 0;
    for (int last = 0; last < 17; last += 2) {  // the upper cards, under the launchers' height
      SCOPED_TRACE(last);
      HideChefLaunchers();
      Global::LatestPlayedCityID.Set(last);
      Reopen();
      const float opened = MapAt();
      const std::vector<const platform::Node*> launchers = ShowChefLaunchers();
      driver.Wait(0.6);
      moved += MapAt() != opened;
      ExpectWhole(last);
      const platform::Node* name = map->cities[static_cast<std::size_t>(last)].node->Find("Name");
      ASSERT_TRUE(name);
      for (const platform::Node* part : launchers) {
        ASSERT_TRUE(part && part->ActiveInHierarchy());
        EXPECT_FALSE(Overlap(name->GetComponent<platform::UiRect>()->ScreenRect(),
                             part->GetComponent<platform::UiRect>()->ScreenRect()))
            << part->name << " covers the card the map opened on";
      }
      // Opened again with the launchers up, the map stands there at once.
      const float clear = MapAt();
      Reopen();
      EXPECT_FLOAT_EQ(MapAt(), clear);
    }
    EXPECT_GE(moved, 1) << "some card stood under the launchers where the map opened";
    // Dragged first, the map stays where the player put it.
    HideChefLaunchers();
    Global::LatestPlayedCityID.Set(16);
    Reopen();
    driver.DragBetween({static_cast<float>(size.x) - 300, 420}, {static_cast<float>(size.x) - 200, 420});
    for (float before = MapAt() + 1; before != MapAt();) {  // until it has glided to rest
      before = MapAt();
      driver.Wait(0.3);
    }
    const float dragged = MapAt();
    ShowChefLaunchers();
    driver.Wait(0.6);
    EXPECT_FLOAT_EQ(MapAt(), dragged);
  }
}

}  // namespace
}  // namespace kalvette::testing
