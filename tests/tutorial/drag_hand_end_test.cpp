// The guide's dragging hand ends its stroke where a finger must let go for the held item to land: a
// player who drags the tea jug along the drawn stroke and lifts the finger where the hand stops pours
// into the cup, at 4:3, 16:9 and 21:9 alike.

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

// Where the drawn hand rests at the end of its stroke: the place it shows on the most frames of one stroke.
glm::vec2 StrokeEnd(playtest::Driver& driver, const platform::Node& hand) {
  std::map<std::pair<int, int>, int> seen;
  for (int frame = 0; frame < 80; ++frame) {
    const glm::vec2 tip = Fingertip(hand);
    ++seen[{static_cast<int>(std::lround(tip.x)), static_cast<int>(std::lround(tip.y))}];
    driver.Frames(1);
  }
  const auto most = std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return {static_cast<float>(most->first.first), static_cast<float>(most->first.second)};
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
    const glm::vec2 end = StrokeEnd(driver, *figure->hand);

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
