// The old starter pack's countdown on the maps: placed on the city map, run
// once a second from the pack's start on the server's clock, and stopped
// with its panel.

#include <gtest/gtest.h>

#include "platform/ui_label.h"
#include "shell/menu_fixture.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/date_text.h"

namespace kalvette::testing {
namespace {

TEST_F(ShellTest, TheStarterPackCountdownRunsOnTheCityMapUntilItsPanelCloses) {
  Start("MainMenu");
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  platform::Node& panel = platform::CreateNode("StarterPackPanel");
  auto& timer = platform::CreateNode("Timer", &panel).AddComponent<platform::UiLabel>();
  auto& label = platform::CreateNode("TimerLabel", &panel).AddComponent<platform::UiLabel>();
  timer.node().SetLocalPosition({0, 12, 0});
  Menu().starterPack = &panel;
  Menu().starterPackTimer = &timer;
  Menu().starterPackTimerText = &label;
  // Started a day ago: two days are left.
  ServerDataConfigHandler::NewStarterPackStartTime.Set(
      Global::DateText(SessionHandler::CurrentTimeFromServer().AddDays(-1).AddMinutes(-1)));

  Menu().EnableStarterPack();
  EXPECT_FLOAT_EQ(timer.node().LocalPosition().x, MenuSystem::starterPackTimerPos);
  EXPECT_FLOAT_EQ(timer.node().LocalPosition().y, 12) << "only the horizontal place changes";
  EXPECT_FLOAT_EQ(label.node().LocalPosition().x, MenuSystem::starterPackTimerTextPos);
  driver.Wait(1.2);
  EXPECT_EQ(timer.text, "1d:23h:58m");

  Menu().DisableStarterPack();
  EXPECT_FALSE(panel.ActiveSelf());
  ServerDataConfigHandler::NewStarterPackStartTime.Set(Global::DateText(SessionHandler::CurrentTimeFromServer()));
  driver.Wait(1.2);
  EXPECT_EQ(timer.text, "1d:23h:58m") << "the countdown stopped with its panel";
}

}  // namespace
}  // namespace kalvette::testing
