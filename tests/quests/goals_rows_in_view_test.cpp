// The goals list at rest shows whole rows: no row stands half under the list's edge with its reward
// or its button cut off, from 4:3 to 21:9, in a language whose texts run long.

#include <gtest/gtest.h>

#include <string>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "playtest/driver.h"
#include "shell/shot_plan.h"

namespace kalvette::testing {
namespace {

// Rectangles are x, y, width, height. The comparisons are strict, so a row that merely touches the
// view's edge counts as out of sight.
bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// Half a pixel of slack on each side absorbs rounding: with the view starting at 100, a row at
// 99.6 passes and one at 99.4 does not.
bool Inside(glm::vec4 inner, glm::vec4 outer) {
  constexpr float kPixel = 0.5f;
  return inner.x >= outer.x - kPixel && inner.y >= outer.y - kPixel &&
         inner.x + inner.z <= outer.x + outer.z + kPixel && inner.y + inner.w <= outer.y + outer.w + kPixel;
}

TEST(GoalsRowsInView, EveryRowInSightShowsItsRewardAndButtonWhole) {
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    playtest::Driver driver;
    ASSERT_TRUE(ReachShot(driver, "goals_achievements", size, "German"));
    const platform::Node* list = nullptr;
    platform::ForEachNode(
        [&](platform::Node& n) {
          if (n.name == "AchievementsPage" && n.ActiveInHierarchy()) list = n.Find("List");
          // Returning false once the list is found ends the walk.
          return list == nullptr;
        },
        false);
    ASSERT_TRUE(list) << "the achievements do not show";
    const glm::vec4 view = list->GetComponent<platform::UiRect>()->ScreenRect();
    const platform::Node* rows = list->Find("Rows");
    ASSERT_TRUE(rows);
    int whole = 0;
    for (const auto& row : rows->Children()) {
      if (!row->ActiveSelf()) continue;
      const glm::vec4 at = row->GetComponent<platform::UiRect>()->ScreenRect();
      // Rows scrolled wholly out of sight are no fault; only a row partly in view can fail the
      // next check.
      if (!Overlap(at, view)) continue;
      EXPECT_TRUE(Inside(at, view)) << row->name << " stands under the list's edge";
      whole += Inside(at, view);
    }
    // Without this floor a list showing no rows at all would pass, since the loop would have
    // nothing to check.
    EXPECT_GE(whole, 3) << "fewer than three rows in sight";
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
