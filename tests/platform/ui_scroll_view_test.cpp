/*
 * Scrolls a list by drag, fling and wheel, and checks both how far it moves and which rows receive
 * clicks. Input goes in through the fixture's touches, a frame at a time; the layout sizes the
 * content, the scroll view moves it, and the tests read its anchored position. Clicks arrive in a
 * shared list of row numbers, which a test clears before checking that nothing more was clicked.
 */
#include <gtest/gtest.h>

#include "platform/draw_list.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_layout.h"
#include "platform/ui_pointer_router.h"
#include "platform/ui_scroll_view.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// A 400 x 300 list in the middle of the screen (x 440..840, y 210..510) holding ten rows of
// buttons, each 100 high.
class UiScrollViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    LoadScene("List", [this](Scene& s) {
      camera = &s.CreateNode("Camera").AddComponent<Camera>();
      canvas = &MakeCanvas(s, "Canvas");
      Node& list = MakeRect(canvas->node(), "List", {0.5f, 0.5f}, {0, 0}, {400, 300}).node();
      list.AddComponent<UiImage>();
      view = &list.AddComponent<UiScrollView>();
      content = &s.CreateNode("Content", &list).AddComponent<UiRect>();
      // Anchored and pivoted at the top edge, the content has y = 0 when unscrolled, and y grows
      // as it moves up, so its position can be read directly as the distance scrolled. The layout
      // makes it 10 * 100 = 1000 high, which leaves 1000 - 300 = 700 to scroll.
      content->anchorMin = {0, 1};
      content->anchorMax = {1, 1};
      content->pivot = {0.5f, 1};
      content->sizeDelta = {0, 0};
      auto& layout = content->node().AddComponent<UiLayout>();
      layout.stretchChildren = true;
      layout.fitHeight = true;
      view->content = content;
      for (int i = 0; i < 10; ++i) {
        Node& row = MakeRect(content->node(), "Row" + std::to_string(i), {0, 1}, {0, 0}, {400, 100}).node();
        row.AddComponent<UiImage>();
        row.AddComponent<UiButton>().onClick.Add(*view, [this, i] { clicked.push_back(i); });
      }
    });
    // Lets the layout place the rows and size the content before a test touches them.
    Frames(1);
  }
  float Scrolled() const { return content->anchoredPosition.y; }

  Camera* camera = nullptr;
  UiCanvas* canvas = nullptr;
  UiScrollView* view = nullptr;
  UiRect* content = nullptr;
  std::vector<int> clicked;
};

}  // namespace

TEST_F(UiScrollViewTest, DragScrollsWithoutClickingThenGlidesAndStopsInside) {
  Tap({640, 260});
  EXPECT_EQ(clicked, (std::vector<int>{0})) << "a tap in the list still clicks its row";
  clicked.clear();

  // Up by 200 pixels in ten frames, starting on row 2. The first 20 pixels cross the threshold.
  Press({640, 450});
  // Screen y runs downward, so a falling y pulls the content up. Of the 200 pixels moved, 20 go to
  // the threshold and 180 scroll.
  for (int i = 1; i <= 10; ++i) MoveTo({640, 450 - 20.f * i});
  EXPECT_FLOAT_EQ(Scrolled(), 180);
  Release({640, 250});
  EXPECT_TRUE(clicked.empty()) << "the drag cancels the row's click";
  EXPECT_GT(view->Velocity().y, 500);

  float afterRelease = Scrolled();
  Frames(20);
  EXPECT_GT(Scrolled(), afterRelease + 100) << "inertia carries it on";
  // Long enough for the glide to die out, since the velocity is then expected to be exactly zero.
  Frames(300);
  EXPECT_EQ(view->Velocity(), glm::vec2(0));
  EXPECT_GT(Scrolled(), 180);
  EXPECT_LE(Scrolled(), 700);  // ten rows less the view

  // Rows are drawn clipped to the view, and are not hit outside it.
  DrawList list;
  DrawContext ctx{list, *camera, Camera::ScreenSize(), 1};
  canvas->DrawScreen(ctx);
  ASSERT_GT(list.Commands().size(), 1u);
  // A clip of all zeros means unclipped: the view clips its children, not the image on its own
  // node.
  EXPECT_EQ(list.Commands().front().clip, glm::vec4(0));  // the list's own background
  EXPECT_EQ(list.Commands().back().clip, glm::vec4(440, 210, 400, 300));
  // The point is 10 pixels above the view. After more than 180 pixels of scrolling a row does lie
  // there, so only the clipping keeps it from being hit.
  EXPECT_EQ(UiPointerRouter::HitAt({640, 200}), nullptr);
  Tap({640, 200});
  EXPECT_TRUE(clicked.empty());
}

TEST_F(UiScrollViewTest, PulledPastTheTopItGivesLessThanTheFingerAndSpringsBack) {
  Press({640, 300});
  for (int i = 1; i <= 10; ++i) MoveTo({640, 300 + 20.f * i});
  // The position goes negative when the content is pulled below its top. The finger pulls 180
  // pixels past the threshold, and the list must follow by more than 20 but less than 120.
  EXPECT_LT(Scrolled(), -20);
  EXPECT_GT(Scrolled(), -120) << "180 pixels of pull show as much less";
  Release({640, 500});
  Frames(60);
  EXPECT_NEAR(Scrolled(), 0, 1e-3f);
  EXPECT_EQ(view->Velocity(), glm::vec2(0));
}

TEST_F(UiScrollViewTest, WheelScrollsTheListUnderThePointerAndStopsAtTheEnds) {
  MoveTo({640, 360});
  Input::FeedWheel(-2);
  Frames(1);
  EXPECT_EQ(Scrolled(), 2 * view->wheelStep);
  // More than the way back to the top, so the position must stop at exactly 0; the wheel, unlike a
  // drag, does not pull past the end.
  Input::FeedWheel(5);
  Frames(1);
  EXPECT_EQ(Scrolled(), 0);
  Input::FeedWheel(-100);
  Frames(1);
  EXPECT_EQ(Scrolled(), 700);
  EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 0);  // at the bottom end

  // The list stands at its bottom end, so a positive wheel step would move it if it were heard; an
  // unchanged 700 shows that the pointer's place decides.
  MoveTo({100, 100});  // off the list
  Input::FeedWheel(3);
  Frames(1);
  EXPECT_EQ(Scrolled(), 700);
}
