// A street's tour of the city map: it starts once a visit, only once nothing
// lies over the map (a popup or a round launcher's panel), can hold the map
// still, and hears which street the player chooses even while the back key is
// held off.

#include <memory>

#include "kitchens/space/space_street.h"
#include "map/city_selection_state.h"
#include "map/street_map_card.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

struct TourLog {
  bool armed = false;
  int starts = 0;
  std::vector<int> chosen;
};
TourLog tourLog;

const StreetMapTour kTour{
    .due = [] { return tourLog.armed; },
    .start =
        [](const MapTourHost& host) {
          ++tourLog.starts;
          host.scroll(false);
        },
    .citySelected = [](int city) { tourLog.chosen.push_back(city); },
};

// The space street, with a tour on its card.
class TouredStreet : public SpaceStreet {
 public:
  const StreetMapCard* MapCard() const override {
    static const StreetMapCard card = [this] {
      StreetMapCard c = *SpaceStreet::MapCard();
      c.tour = &kTour;
      return c;
    }();
    return &card;
  }
};

class MapTour : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    tourLog = {};
    registerExtra = [] { Street::Add(std::make_unique<TouredStreet>()); };
  }
};

TEST_F(MapTour, StartsOnceAVisitWhenTheMapIsClearAndHearsTheStreetChosen) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->screenScroll.Get(), nullptr);
  EXPECT_EQ(tourLog.starts, 0) << "not due yet";

  MainMenuState::instance()->DisplayTextPopUp(true, "a message over the map", true, 0);
  driver.Wait(0.3);
  tourLog.armed = true;
  driver.Wait(1.0);
  EXPECT_EQ(tourLog.starts, 0) << "the message lies over the map";

  driver.Back();
  driver.Wait(1.0);
  EXPECT_EQ(tourLog.starts, 1);
  EXPECT_FALSE(map->screenScroll->Enabled()) << "the tour holds the map still";
  driver.Wait(1.0);
  EXPECT_EQ(tourLog.starts, 1) << "once a visit";

  MenuSystem::isBackDisabled = true;
  map->OnSelectCity(14);
  EXPECT_EQ(tourLog.chosen, std::vector<int>{14});
  MenuSystem::isBackDisabled = false;
}

// A panel a round launcher opened lies over the map as a popup does: the tour waits under it and
// starts once the back key has closed it. Each case on a visit of its own, as a tour starts once a visit.
TEST_F(MapTour, WaitsWhileALaunchersPanelIsOpen) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  struct Case {
    const char* button;
    const char* panel;
  };
  const Case cases[] = {
      {"LuckyDrawButton", "LuckyDrawPopUp/Window"},
      {"GiftCodeButton", "GiftBagPopUp/Window"},
      {"CoinOfferButton", "CoinOffer/Window"},
      {"GemOfferButton", "GemOffer/Window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    tourLog.armed = false;
    Tap("CareerButton");
    driver.Wait(0.4);
    driver.Back();
    driver.Wait(0.6);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    const int before = tourLog.starts;
    Tap(c.button);
    driver.Wait(0.3);
    ASSERT_TRUE(Visible(c.panel)) << driver.Tree();
    tourLog.armed = true;
    driver.Wait(1.0);
    EXPECT_EQ(tourLog.starts, before) << "the panel lies over the map";
    driver.Back();
    driver.Wait(0.6);
    EXPECT_FALSE(Visible(c.panel));
    EXPECT_EQ(tourLog.starts, before + 1) << "the map is clear again";
  }
}

}  // namespace
}  // namespace kalvette::testing
