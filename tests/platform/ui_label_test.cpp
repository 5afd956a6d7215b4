/*
 * Checks how a label fits its text into its box and when it makes its picture again. RenderCount
 * is the main measure: tests note it, change one thing, run frames and compare, so the number of
 * frames between steps matters. Questions such as Clipped and UsedSize can themselves bring the
 * layout up to date, without a frame. The last test looks at the drawn vertices instead.
 */
#include <gtest/gtest.h>

#include "platform/draw_list.h"
#include "platform/ui_label.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

constexpr const char* kLongText = "Deliver every order before the truck closes";

class UiLabelTest : public UiTest {
 protected:
  // The first call creates the canvas and later calls share it, so call this while the scene is
  // being loaded. Each test gets a new fixture, so canvas starts out null again.
  UiLabel& AddLabel(Scene& s, const std::string& name, glm::vec2 size, bool shrink) {
    if (!canvas) canvas = &MakeCanvas(s, "Canvas");
    auto& label = MakeRect(canvas->node(), name, {0.5f, 0.5f}, {0, 0}, size).node().AddComponent<UiLabel>();
    label.text = kLongText;
    label.style.size = 40;
    label.style.minSize = 18;
    label.style.shrinkToFit = shrink;
    return label;
  }
  UiCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiLabelTest, ShrinksToFitItsBoxOrReportsTheTextClipped) {
  UiLabel *shrinking = nullptr, *fixed = nullptr, *tooSmall = nullptr;
  LoadScene("Labels", [&](Scene& s) {
    shrinking = &AddLabel(s, "Shrinking", {300, 60}, true);
    fixed = &AddLabel(s, "Fixed", {300, 60}, false);
    tooSmall = &AddLabel(s, "TooSmall", {100, 20}, true);
  });
  Frames(1);
  EXPECT_FALSE(shrinking->Clipped());
  EXPECT_LT(shrinking->UsedSize(), 40);
  EXPECT_GE(shrinking->UsedSize(), 18);
  // The slack of 0.01 is for float rounding only.
  EXPECT_LE(shrinking->TextSize().x, 300.01f);
  EXPECT_LE(shrinking->TextSize().y, 60.01f);

  EXPECT_TRUE(fixed->Clipped());
  EXPECT_EQ(fixed->UsedSize(), 40);

  EXPECT_TRUE(tooSmall->Clipped());  // shrinking stops at the smallest readable size
  EXPECT_EQ(tooSmall->UsedSize(), 18);

  // Text that fits as it is keeps its size.
  shrinking->text = "Go";
  // No frame has run since the text changed, so the answer has to come from a layout made on
  // asking, not from the last one.
  EXPECT_FALSE(shrinking->Clipped());
  EXPECT_EQ(shrinking->UsedSize(), 40);
}

TEST_F(UiLabelTest, RendersAgainOnlyWhenTextStyleSizeOrScaleChange) {
  UiLabel* label = nullptr;
  LoadScene("Labels", [&](Scene& s) { label = &AddLabel(s, "Label", {400, 100}, true); });
  Frames(3);
  int renders = label->RenderCount();
  // Three frames, one picture: the later frames reuse it.
  EXPECT_EQ(renders, 1);
  EXPECT_FALSE(label->Clipped());  // asking lays nothing out again
  EXPECT_EQ(label->RenderCount(), renders);
  label->text = kLongText;  // the same text
  Frames(2);
  EXPECT_EQ(label->RenderCount(), renders);

  label->text = "Open the truck";
  Frames(1);
  // The expected count is raised inside the check, so each change must cost exactly one picture,
  // neither none nor two.
  EXPECT_EQ(label->RenderCount(), ++renders);
  label->style.outlineWidth = 3;
  Frames(1);
  EXPECT_EQ(label->RenderCount(), ++renders);
  label->node().GetComponent<UiRect>()->sizeDelta = {500, 100};
  Frames(1);
  EXPECT_EQ(label->RenderCount(), ++renders);
  // Both sides grow by 1.5, so the canvas scale does too, while the label's own size in canvas
  // units stays the same.
  Camera::SetScreenSize({1920, 1080});  // sharper pixels for a bigger screen
  Frames(1);
  EXPECT_EQ(label->RenderCount(), ++renders);
  Frames(3);
  EXPECT_EQ(label->RenderCount(), renders);
}

TEST_F(UiLabelTest, WhileItsScaleMovesTheLastPictureIsStretchedAndMadeAgainOnceItHolds) {
  UiLabel* label = nullptr;
  LoadScene("Labels", [&](Scene& s) { label = &AddLabel(s, "Label", {400, 100}, true); });
  Frames(2);
  const int renders = label->RenderCount();
  Node& grows = label->node();
  // Every frame sees a new scale, so the label never holds still during the loop. The frame after
  // it is the first with an unchanged scale, and that is when the new picture is due.
  for (float scale : {0.95f, 0.97f, 0.99f, 1.02f}) {  // a popup growing in
    grows.SetLocalScale({scale, scale, 1});
    Frames(1);
  }
  EXPECT_EQ(label->RenderCount(), renders) << "moving a little, the picture is stretched";
  Frames(1);
  EXPECT_EQ(label->RenderCount(), renders + 1) << "made again at the scale it holds";
  Frames(2);
  EXPECT_EQ(label->RenderCount(), renders + 1);

  grows.SetLocalScale({0.6f, 0.6f, 1});  // too far to stretch: made again at once
  Frames(1);
  EXPECT_EQ(label->RenderCount(), renders + 2);
  grows.SetLocalScale({0.61f, 0.61f, 1});
  // Called for its effect; the result is not needed. The step from 0.6 to 0.61 is small and no
  // frame follows, so the extra picture can only come from this call.
  label->UsedSize();
  EXPECT_EQ(label->RenderCount(), renders + 3) << "asked, it is laid out at its scale of now";
}

// Laid out ahead while hidden, a label makes no picture and keeps nothing of
// that layout: shown, it is drawn at its scale of then like any other.
TEST_F(UiLabelTest, LaidOutAheadItDrawsNothingUntilShownAndThenAsUsual) {
  UiLabel *ahead = nullptr, *plain = nullptr;
  LoadScene("Labels", [&](Scene& s) {
    ahead = &AddLabel(s, "Ahead", {300, 60}, true);
    plain = &AddLabel(s, "Plain", {300, 60}, true);
  });
  // Hidden before the first frame, so no ordinary frame has laid the label out before
  // LayOutLabelsAhead does.
  ahead->node().SetActive(false);
  LayOutLabelsAhead(canvas->node());
  Frames(1);
  EXPECT_EQ(ahead->RenderCount(), 0);
  ahead->node().SetActive(true);
  Frames(1);
  EXPECT_EQ(ahead->RenderCount(), 1);
  // The plain label, with the same text, box and style, serves as the reference. Asking for sizes
  // must not add a picture, which the last check confirms.
  EXPECT_EQ(ahead->UsedSize(), plain->UsedSize());
  EXPECT_EQ(ahead->TextSize(), plain->TextSize());
  EXPECT_EQ(ahead->RenderCount(), 1);
}

TEST_F(UiLabelTest, NegativeXScaleMirrorsTheText) {
  UiLabel* label = nullptr;
  Camera* camera = nullptr;
  LoadScene("Labels", [&](Scene& s) {
    camera = &s.CreateNode("Camera").AddComponent<Camera>();
    label = &AddLabel(s, "Label", {400, 100}, true);
    label->text = "Open";
    label->node().SetLocalScale({-1, 1, 1});
  });
  Frames(1);
  DrawList list;
  DrawContext ctx{list, *camera, Camera::ScreenSize(), 1};
  canvas->DrawScreen(ctx);
  ASSERT_EQ(list.Commands().size(), 1u);
  const auto& v = list.Vertices();
  // Finds a corner of the text by its exact texture coordinate, where (0, 0) is the top left of
  // the picture. A corner that is not found gives -1.
  auto at = [&](glm::vec2 uv) {
    for (const Vertex& x : v) {
      if (x.uv == uv) return x.position;
    }
    return glm::vec2(-1);
  };
  EXPECT_GT(at({0, 0}).x, at({1, 0}).x);  // the start of the text is on the right
  // Drawn positions have y running downward, so the top of the text has the smaller y.
  EXPECT_LT(at({0, 0}).y, at({0, 1}).y);  // and still upright
}
