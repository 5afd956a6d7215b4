// The guide's dragging hand ends its stroke where a finger must let go for the held item to land: a
// player who drags the tea jug along the drawn stroke and lifts the finger where the hand stops pours
// into the cup, at 4:3, 16:9 and 21:9 alike; and it rests on the jug before it sets off.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "platform/input.h"
#include "platform/ui_rect.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "shell/shot_plan.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

// The drawn hand's fingertip, in screen pixels.
glm::vec2 Fingertip(const platform::Node& hand) {
  const auto* rect = hand.GetComponent<platform::UiRect>();
  const glm::vec4 r = rect->ScreenRect();
  return {r.x + rect->pivot.x * r.z, r.y + (1 - rect->pivot.y) * r.w};
}

// How many frames of a little more than one stroke the drawn hand shows at each place.
std::map<std::pair<int, int>, int> RestingPlaces(playtest::Driver& driver, const platform::Node& hand) {
  std::map<std::pair<int, int>, int> seen;
  for (int frame = 0; frame < 150; ++frame) {
    const glm::vec2 tip = Fingertip(hand);
    ++seen[{static_cast<int>(std::lround(tip.x)), static_cast<int>(std::lround(tip.y))}];
    driver.Frames(1);
  }
  return seen;
}

glm::vec2 At(const std::pair<int, int>& p) { return {static_cast<float>(p.first), static_cast<float>(p.second)}; }

// Where the drawn hand rests at the end of its stroke: the place it shows on the most frames, away from
// where the stroke starts. A hand that only ever rested where to let go read as pointing at the
// customer, so each stroke must also rest where it picks up.
glm::vec2 StrokeEnd(playtest::Driver& driver, const platform::Node& hand, glm::vec2 start) {
  std::pair<int, int> best{};
  int most = 0, atStart = 0;
  for (const auto& [place, frames] : RestingPlaces(driver, hand)) {
    if (glm::distance(At(place), start) <= 20) {
      atStart = std::max(atStart, frames);
    } else if (frames > most) {
      best = place, most = frames;
    }
  }
  EXPECT_GE(atStart, 20) << "the hand does not rest on what is to be picked up";
  return At(best);
}

TEST(DragHandEnd, DraggingWhereTheHandEndsPoursIntoTheCupAtEveryShape) {
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    playtest::Driver driver;
    ASSERT_TRUE(ReachShot(driver, "bubbletea_lesson_pour", size));
    OnBoarding* guide = OnBoarding::Instance();
    GuideFigure* figure = GuideFigure::Instance();
    ASSERT_TRUE(guide && figure && figure->hand);
    ASSERT_EQ(guide->currentBoardingID, DragLimemtchaOnGlass);
    const auto pointer = figure->Pointer();
    ASSERT_TRUE(pointer && pointer->kind == HandKind::drag);
    const glm::vec2 end = StrokeEnd(driver, *figure->hand, pointer->from);

    driver.TouchAt(pointer->from, true);
    for (int i = 1; i <= 12; ++i) {
      platform::Input::FeedPointerMove(pointer->from + (end - pointer->from) * (static_cast<float>(i) / 12));
      driver.Frames(1);
    }
    driver.TouchAt(end, false);
    driver.Wait(1);
    EXPECT_NE(guide->currentBoardingID, DragLimemtchaOnGlass) << "the tea went beside the cup";
    EXPECT_NE(guide->currentBoardingID, PlaceLimematchaOnGlass) << "the tea went beside the cup";
    driver.Stop();
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
