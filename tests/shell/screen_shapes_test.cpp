// Screens that came apart at 4:3 or 21:9, pictured at both shapes: nothing on them reaches off the
// screen or is clipped, and the level map's heading stays clear of what stands beside and above it.

#include <gtest/gtest.h>

#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/temp_folder.h"
#include "playtest/shots.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

// Rectangles hold x, y, width and height. The strict comparisons let touching edges pass: one
// spanning x 0 to 10 and one starting at x 10 do not overlap, since 10 < 10 is false.
bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// A name that finds no node gives an all-zero rectangle, so callers must check the width before
// trusting a comparison.
glm::vec4 RectOf(const char* name) {
  const platform::Node* node = platform::FindNode(name);
  return node ? platform::inspect::Inspect(*node).rect : glm::vec4(0);
}

TEST(ScreenShapes, NarrowAndWideScreensKeepEverythingInViewAndApart) {
  const std::vector<std::string> screens = {"level_play_orders", "level_map_challenge", "map_career",
                                            "quests_panel",      "exterior_installing", "shell_pause"};
  platform::testing::TempFolder folder;
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
    for (const playtest::ShotPlan& plan : playtest::AllShots()) {
      if (std::find(screens.begin(), screens.end(), plan.name) == screens.end()) continue;
      SCOPED_TRACE(plan.name + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
      // Each picture starts from a reset run with its own driver, and problems already collected
      // are dropped, so a failure belongs to the plan and size in the trace.
      ResetRun();
      platform::inspect::TakeProblems();
      playtest::Driver driver;
      playtest::DriverOptions options;
      options.size = size;
      std::string error;
      // A failed ASSERT ends the whole test, leaving the remaining plans and sizes untried, while
      // the problems reported below let the loop go on.
      ASSERT_TRUE(driver.Start(options, &error)) << error;
      ASSERT_TRUE(plan.reach(driver, &error)) << error;
      ASSERT_TRUE(driver.Shot(folder / (plan.name + ".png"), &error)) << error;
      for (const std::string& problem : playtest::ScreenProblems()) ADD_FAILURE() << problem;
      if (plan.name == "level_map_challenge") {
        const glm::vec4 heading = RectOf("Heading");
        // A heading that was not found has width 0 and could slip through both overlap checks.
        EXPECT_GT(heading.z, 0);
        EXPECT_FALSE(Overlap(heading, RectOf("ChallengeRibbon"))) << "the ribbon covers the heading";
        EXPECT_FALSE(Overlap(heading, RectOf("nextRewardText/Text"))) << "the next reward runs into the heading";
      }
    }
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
