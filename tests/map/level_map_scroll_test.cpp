// The level map opens with the next level to play in view, whichever level that
// is and whatever the screen's shape: the board's designed pages carried over to
// our longer board.

#include <gtest/gtest.h>

#include <string>

#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class LevelMapOpening : public LevelMapFixture {};

TEST_F(LevelMapOpening, TheNextLevelIsInViewWhenTheMapOpens) {
  // The squarer and the wider screen; the board was first laid out for 1280 x 720.
  for (const glm::ivec2 shape : {glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
    driver.Stop();
    ResetRun();
    size = shape;
    StartGame();
    for (int next : {1, 5, 11, 30, 36, 40}) {
      SCOPED_TRACE(std::to_string(shape.x) + " level " + std::to_string(next));
      for (const Stored<Flag>* done : {&Global::isWelcomingOnBoardingDone, &Global::isLetsStartCookingOnBoardingDone}) {
        done->Set(true);
      }
      Global::starsAchievedPerLevel = {};
      for (int i = 0; i < next - 1; ++i) Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 2;
      Global::latestLevelUnlocked[0] = next;
      OpenLevelMap();
      std::string error;
      const auto centre = driver.Centre("Level_" + std::to_string(next), &error);
      ASSERT_TRUE(centre) << error;
      EXPECT_GT(centre->x, 0);
      EXPECT_LT(centre->x, static_cast<float>(shape.x));
    }
  }
}

}  // namespace
}  // namespace kalvette::testing
