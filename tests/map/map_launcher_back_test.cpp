// The back key over what the city map's round launchers open, each opened by its
// button as a player opens it: one press closes it and is used up, and only the
// next press, on the bare map, asks to leave.

#include <string>

#include "map/city_selection_state.h"
#include "offers/lucky_draw.h"
#include "platform/engine.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"

namespace kalvette::testing {
namespace {

class MapLauncherBack : public ShellTest {
 protected:
  void Press() {
    driver.Back();
    driver.Frames(2);
  }
};

TEST_F(MapLauncherBack, EachLaunchersPanelClosesOnOnePressAndTheNextAsksToLeave) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(map);
  struct Case {
    std::string button;
    std::string panel;  // what the button opens, shown while it is open
  };
  const Case cases[] = {
      {"LuckyDrawButton", "LuckyDrawPopUp/Window"},
      {"GiftCodeButton", "GiftBagPopUp/Window"},
      {"CoinOfferButton", "CoinOffer/Window"},
      {"GemOfferButton", "GemOffer/Window"},
      // The bus leads to a screen of its own, which the key leaves for the map.
      {"PartyBusButton", "SlotMachine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Tap(c.button);
    driver.Wait(0.5);
    ASSERT_TRUE(Visible(c.panel) || Current() != StateID::CitySelectionState) << driver.Tree();
    Press();
    driver.Wait(1.5);  // a screen change runs under the curtain
    EXPECT_EQ(Current(), StateID::CitySelectionState);
    EXPECT_FALSE(Visible(c.panel));
    EXPECT_FALSE(Shown(map->pressAgainToExit)) << "a press that closed a panel is used up";
    Press();
    EXPECT_TRUE(Shown(map->pressAgainToExit)) << "the bare map asks to leave";
    driver.Wait(3.5);
    ASSERT_FALSE(Shown(map->pressAgainToExit));
  }
  EXPECT_FALSE(platform::Engine::QuitRequested());
}

// The hint that asks for a second press is drawn over the round buttons it lies across.
TEST_F(MapLauncherBack, TheExitHintStandsOverTheButtonsItCrosses) {
  Start("MainMenu");
  driver.Wait(1.0);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(map);
  Press();
  platform::Node* hint = map->pressAgainToExit.Get();
  ASSERT_TRUE(hint && Shown(map->pressAgainToExit));
  const glm::vec4 h = hint->GetComponent<platform::UiRect>()->ScreenRect();
  int crossed = 0;
  for (const auto& child : hint->Parent()->Children()) {
    const auto* rect = child->GetComponent<platform::UiRect>();
    if (child.get() == hint || !child->ActiveInHierarchy() || !rect) continue;
    const glm::vec4 r = rect->ScreenRect();
    if (r.x >= h.x + h.z || h.x >= r.x + r.z || r.y >= h.y + h.w || h.y >= r.y + r.w) continue;
    ++crossed;
    EXPECT_LT(child->SiblingIndex(), hint->SiblingIndex()) << child->name << " is drawn over the hint";
  }
  EXPECT_GT(crossed, 0) << "the hint crosses the row of round buttons";
}

// While the wheel turns its close button does nothing, and neither does the key; a prize
// waiting to be claimed stays too. Neither press counts towards leaving.
TEST_F(MapLauncherBack, TheTurningWheelAndItsPrizeStayAndThePressIsUsedUp) {
  Start("MainMenu");
  driver.Wait(1.0);
  CitySelectionState* map = CitySelectionState::instance();
  LuckyDraw* wheel = LuckyDraw::instance();
  ASSERT_TRUE(map && wheel);
  Tap("LuckyDrawButton");
  LuckyDraw::draw = true;  // the draw's video was watched
  wheel->SetTimeWithWeight(1);
  for (int k = 0; k < 2; ++k) Press();
  EXPECT_TRUE(LuckyDraw::isRotate);
  EXPECT_TRUE(Visible("LuckyDrawPopUp/Window"));
  EXPECT_FALSE(Shown(map->pressAgainToExit));
  driver.Wait(wheel->ContinuousTime + 5.5);  // the claim is offered once the wheel has stopped
  Tap("ReceiveButton");
  for (int k = 0; k < 2; ++k) Press();
  EXPECT_TRUE(Visible("LuckyDrawResult/Window")) << "the prize is claimed by its button";
  EXPECT_FALSE(Shown(map->pressAgainToExit));
  Tap("CoinClaimButton");
  Press();
  EXPECT_FALSE(Visible("LuckyDrawPopUp/Window"));
  EXPECT_FALSE(Shown(map->pressAgainToExit));
  EXPECT_FALSE(platform::Engine::QuitRequested());
}

}  // namespace
}  // namespace kalvette::testing
