// The level map opens with the next level to play in view, whichever level that
// is and whatever the screen's shape: the board's designed pages carried over to
// our longer board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_image_mesh.h"
#include "platform/ui_rect.h"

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

// The ground is laid tile after tile, each reaching under the next: what each draws starts at the board's
// first column and overlaps the next tile's picture, so neither the backdrop nor a seam shows between them.
TEST_F(LevelMapOpening, TheGroundTilesCoverTheBoardFromItsFirstColumnEachOverlappingTheNext) {
  StartGame();
  OpenLevelMap();
  platform::Node* board = platform::FindNode("Canvas_LevelSelect/LevelSelectScreen/Board");
  ASSERT_TRUE(board);
  std::vector<glm::vec2> drawn;  // each tile's picture, from and to along the board
  for (const auto& child : board->Children()) {
    if (child->name != "Ground") continue;
    const auto* rect = child->GetComponent<platform::UiRect>();
    const auto* image = child->GetComponent<platform::UiImage>();
    ASSERT_TRUE(rect && image && image->sprite);
    const platform::UiBox box = rect->LocalBox();
    const platform::UiQuad quad = platform::SpriteQuad(image->sprite.get(), box, image->preserveAspect);
    const float x = rect->anchoredPosition.x;
    drawn.push_back({x + quad.min.x - box.min.x, x + quad.max.x - box.min.x});
  }
  ASSERT_GT(drawn.size(), 2u);
  EXPECT_LE(drawn.front().x, 0) << "the board's first columns show the backdrop";
  for (std::size_t i = 1; i < drawn.size(); ++i)
    EXPECT_GE(drawn[i - 1].y - drawn[i].x, 2) << "tile " << i << " only meets the one before at " << drawn[i].x;
  EXPECT_GE(drawn.back().y, board->GetComponent<platform::UiRect>()->sizeDelta.x);
}

}  // namespace
}  // namespace kalvette::testing
