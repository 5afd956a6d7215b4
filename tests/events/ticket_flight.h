#pragma once
// A bought pack's ticket flying to its shop's count (or a milestone's gem to a
// result's): how often the count began to swell while the icons flew, and
// whether any were still flying at the end.

#include <gtest/gtest.h>

#include <string>

#include "level/counter_pulse.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "platform/animator.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {

struct TicketFlight {
  int flying = 0;  // ticket icons in the air just after the purchase
  int swells = 0;
  bool landed = false;   // none is flying after the frames given
  bool settled = false;  // the count's flag is off and it is back at its size
};

template <typename Driver>
TicketFlight WatchTicketsLand(Driver& driver, const platform::Node& count, int frames = 150,
                              const char* flag = kTicketPulseFlag) {
  TicketFlight seen;
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  platform::Animator* pulse = count.GetComponent<platform::Animator>();
  if (!icons || !icons->parentObj || !pulse) return seen;
  seen.flying = static_cast<int>(icons->parentObj->ChildCount());
  bool was = false;
  for (int frame = 0; frame < frames; ++frame) {
    driver.Frames(1);
    const bool swelling = pulse->IsInState("Swell");
    if (swelling && !was) ++seen.swells;
    was = swelling;
  }
  seen.landed = icons->parentObj->ChildCount() == 0;
  seen.settled = !pulse->GetBool(flag) && count.LocalScale() == glm::vec3(1, 1, 1);
  return seen;
}

// A paid milestone's one gem flies to `count` (it leaves a frame after its result shows),
// lands, and swells the count once, which is then back at rest.
template <typename Driver>
void ExpectOneGemLandsOnce(Driver& driver, const platform::Node& count) {
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  ASSERT_TRUE(icons && icons->parentObj);
  for (int frame = 0; frame < 5 && icons->parentObj->ChildCount() == 0; ++frame) driver.Frames(1);
  const TicketFlight flight = WatchTicketsLand(driver, count, 150, "GoldAnim");
  EXPECT_EQ(flight.flying, 1) << "one icon flies for the milestone";
  EXPECT_TRUE(flight.landed);
  EXPECT_EQ(flight.swells, 1);
  EXPECT_TRUE(flight.settled);
}

// A milestone paid on the city map: the map's gem counter shows the wallet's `gems` at once, one
// gem lands on it and swells it once, and the landing pays nothing more.
template <typename Driver>
void ExpectOneGemLandsOnTheMapsCounter(Driver& driver, int gems) {
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(title && title->menuHudTotalGolds);
  EXPECT_EQ(title->menuHudTotalGolds->text, std::to_string(gems));
  platform::Node* counter = title->menuHudTotalGolds->node().Parent();
  ASSERT_TRUE(counter && counter->GetComponent<platform::Animator>());
  ASSERT_NO_FATAL_FAILURE(ExpectOneGemLandsOnce(driver, *counter));
  EXPECT_EQ(GameManager::TG(), gems) << "the landing pays nothing more";
}

}  // namespace kalvette::testing
