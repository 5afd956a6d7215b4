#include <gtest/gtest.h>

#include "platform/ui_layout.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// A 300 x 400 container in the middle of the screen; children are placed by its layout.
class UiLayoutTest : public UiTest {
 protected:
  void Build(const std::vector<glm::vec2>& sizes) {
    LoadScene("Layout", [this, sizes](Scene& s) {
      UiCanvas& canvas = MakeCanvas(s, "Canvas");
      box = &MakeRect(canvas.node(), "Box", {0.5f, 0.5f}, {0, 0}, {300, 400});
      layout = &box->node().AddComponent<UiLayout>();
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        children.push_back(&MakeRect(box->node(), std::string(1, char('A' + i)), {0.5f, 0.5f}, {0, 0}, sizes[i]));
      }
    });
  }
  // Top-left of a child from the container's top-left, in screen pixels (scale 1 here).
  glm::vec2 At(int i) const {
    glm::vec4 c = children[i]->ScreenRect(), b = box->ScreenRect();
    return {c.x - b.x, c.y - b.y};
  }
  void Lay() { Frames(1); }

  UiRect* box = nullptr;
  UiLayout* layout = nullptr;
  std::vector<UiRect*> children;
};

}  // namespace

TEST_F(UiLayoutTest, ColumnFollowsSiblingOrderAndSkipsInactiveChildren) {
  Build({{100, 50}, {60, 60}, {80, 30}, {120, 40}});
  layout->padding = {10, 10, 20, 0};  // left, right, top, bottom
  layout->spacing = 5;
  children[1]->node().SetActive(false);
  Lay();
  EXPECT_EQ(At(0), glm::vec2(10, 20));
  EXPECT_EQ(At(2), glm::vec2(10, 75));
  EXPECT_EQ(At(3), glm::vec2(10, 110));
  EXPECT_EQ(layout->ContentSize(), glm::vec2(140, 20 + 50 + 5 + 30 + 5 + 40));

  children[1]->node().SetActive(true);
  Lay();
  EXPECT_EQ(At(1), glm::vec2(10, 75));
  EXPECT_EQ(At(2), glm::vec2(10, 140));

  children[3]->node().SetSiblingIndex(0);
  Lay();
  EXPECT_EQ(At(3), glm::vec2(10, 20));
  EXPECT_EQ(At(0), glm::vec2(10, 65));
}

TEST_F(UiLayoutTest, RowAndGridAlignTheirBlockInsideThePadding) {
  Build({{50, 40}, {50, 40}, {50, 40}, {50, 40}, {50, 40}});
  struct Case {
    UiLayoutKind kind;
    UiAlign align;
    std::vector<glm::vec2> at;
  };
  const Case cases[] = {
      // a row of five: 5 x 50 + 4 x 10 = 290 wide in 300
      {UiLayoutKind::kHorizontal, UiAlign::kCenter, {{5, 180}, {65, 180}, {125, 180}, {185, 180}, {245, 180}}},
      {UiLayoutKind::kHorizontal, UiAlign::kBottomRight, {{10, 360}, {70, 360}, {130, 360}, {190, 360}, {250, 360}}},
      // a grid of 90 x 90 cells: three fit in 300 with 10 between; five cells make two rows
      {UiLayoutKind::kGrid, UiAlign::kTopLeft, {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}}},
  };
  for (const Case& c : cases) {
    layout->kind = c.kind;
    layout->childAlignment = c.align;
    layout->spacing = 10;
    layout->rowSpacing = 10;
    layout->cellSize = {90, 90};
    Lay();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(i), c.at[i]) << "child " << i << " of case " << &c - cases;
  }
  EXPECT_EQ(children[4]->Size(), glm::vec2(90, 90));  // grid cells size their children
}
