/*
 * Checks what inspect::Inspect reports about a node: its text, screen rectangle, visibility,
 * touchability and problems. One scene holds a label that fits, a label too long for its box and
 * an image clipped away by its parent, and each is inspected after a single frame.
 */
#include <gtest/gtest.h>

#include "platform/inspect.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "ui_fixture.h"

using namespace platform;

TEST_F(UiTest, InspectionShowsTextAndWhereItIsAndReportsTextThatDoesNotFit) {
  UiLabel *fits = nullptr, *overflows = nullptr;
  UiImage* hidden = nullptr;
  LoadScene("Inspect", [&](Scene& s) {
    UiCanvas& canvas = MakeCanvas(s, "Canvas");
    auto label = [&](const char* name, glm::vec2 size, const char* text) -> UiLabel& {
      auto& l = MakeRect(canvas.node(), name, {0.5f, 0.5f}, {0, 0}, size).node().AddComponent<UiLabel>();
      l.text = text;
      return l;
    };
    fits = &label("Fits", {300, 60}, "Play");
    overflows = &label("Overflows", {60, 20}, "Deliver every order before closing");
    Node& view = MakeRect(canvas.node(), "View", {0.5f, 0.5f}, {0, 200}, {200, 100}).node();
    view.GetComponent<UiRect>()->clipsChildren = true;
    // Hangs from the bottom centre of the view, which covers y 110 to 210 on screen. 300 further
    // down it covers y 460 to 510, still well on the screen, so only the clipping of its parent
    // can make it invisible.
    hidden = &MakeRect(view, "Below", {0.5f, 0}, {0, -300}, {100, 50}).node().AddComponent<UiImage>();
  });
  Frames(1);
  inspect::NodeView good = inspect::Inspect(fits->node());
  EXPECT_EQ(good.text, "Play");
  EXPECT_TRUE(good.visible);
  EXPECT_FALSE(good.touchable);  // labels let touches through
  // Left, top, width and height in pixels from the top left of the screen: 640 - 150 = 490 and 360
  // - 30 = 330.
  EXPECT_EQ(good.rect, glm::vec4(490, 330, 300, 60));
  EXPECT_TRUE(good.problems.empty());

  inspect::NodeView bad = inspect::Inspect(overflows->node());
  ASSERT_EQ(bad.problems.size(), 1u);
  EXPECT_NE(bad.problems[0].find("does not fit"), std::string::npos);

  inspect::NodeView cut = inspect::Inspect(hidden->node());
  EXPECT_FALSE(cut.visible) << "scrolled out of its view";
  EXPECT_FALSE(cut.touchable);
}
