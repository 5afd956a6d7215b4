// A button held down in the kitchen stops however the hold ends: the finger
// lifting on the button or away from it, the window losing focus (with or
// without the touch's end reaching the kitchen), and the level's reset.

#include <functional>

#include "kitchen/touch_fixture.h"
#include "platform/app_events.h"

namespace kalvette::testing {
namespace {

const glm::vec2 kButton{-4, 1}, kElsewhere{3, 0};

class PressHoldTest : public TouchKitchenTest {
 protected:
  // Presses the backdrop as a street's button and starts a hold on it.
  void HoldDown() {
    Press(kButton);
    kitchen->press.Begin([this] { ++stops; });
    ASSERT_TRUE(kitchen->press.Held());
  }
  int stops = 0;
};

TEST_F(PressHoldTest, EveryWayAHoldEndsStopsTheButtonOnce) {
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"lifted on the button", [this] { Release(kButton); }},
      {"dragged off and lifted",
       [this] {
         MoveTo(kElsewhere);
         Release(kElsewhere);
       }},
      {"the window loses focus mid-press",
       [this] {
         platform::Input::FeedFocus(false);
         platform::BroadcastFocus(false);
         Frames(1);
       }},
      {"a focus loss the touch never hears of", [] { platform::BroadcastFocus(false); }},
      {"the level is reset", [this] { kitchen->ResetProgress(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stops = 0;
    HoldDown();
    EXPECT_EQ(stops, 0);
    c.end();
    EXPECT_FALSE(kitchen->press.Held());
    EXPECT_EQ(stops, 1);
    // Whatever comes after stops nothing twice.
    platform::Input::FeedFocus(true);
    platform::BroadcastFocus(true);
    Release(kButton);
    Frames(2);
    EXPECT_EQ(stops, 1);
  }
}

TEST_F(PressHoldTest, AFreshHoldEndsTheOneBeforeAndAStopMayStartAnother) {
  HoldDown();
  int second = 0;
  kitchen->press.Begin([&] { ++second; });
  EXPECT_EQ(stops, 1) << "the first button stopped as the second began";
  EXPECT_TRUE(kitchen->press.Held());
  kitchen->press.End();
  EXPECT_EQ(second, 1);

  // A stop that begins a new hold leaves that new hold running.
  int third = 0;
  kitchen->press.Begin([&] { kitchen->press.Begin([&] { ++third; }); });
  kitchen->press.End();
  EXPECT_TRUE(kitchen->press.Held());
  kitchen->press.End();
  EXPECT_EQ(third, 1);
  EXPECT_FALSE(kitchen->press.Held());
}

}  // namespace
}  // namespace kalvette::testing
