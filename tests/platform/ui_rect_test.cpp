/*
 * Checks where rects land on the screen. Positions are given in canvas units with y upward from
 * the anchor, while ScreenRect answers in pixels with y downward from the top left, so the
 * expected values convert between the two. The first test varies the screen size and the canvas
 * match setting; the second varies the scale and rotation of nodes.
 */
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "ui_fixture.h"

using namespace platform;

namespace {

// The four components are left, top, width and height. The tolerance absorbs rounding from scales
// that are square roots.
void ExpectRect(glm::vec4 actual, glm::vec4 expected, const std::string& what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << what << " component " << i;
}

}  // namespace

TEST_F(UiTest, AnchorsAndStretchFollowTheScreenAt43And169And219) {
  UiCanvas* canvas = nullptr;
  UiRect *corner = nullptr, *panel = nullptr, *inPanel = nullptr, *centre = nullptr;
  LoadScene("Rects", [&](Scene& s) {
    canvas = &MakeCanvas(s, "Canvas");
    corner = &MakeRect(canvas->node(), "Corner", {1, 1}, {-20, -20}, {100, 60});
    centre = &MakeRect(canvas->node(), "Centre", {0.5f, 0.5f}, {0, 0}, {200, 100});
    panel = &s.CreateNode("Panel", &canvas->node()).AddComponent<UiRect>();
    panel->Stretch(10, 30, 10, 30);
    inPanel = &MakeRect(panel->node(), "InPanel", {0, 0}, {5, 5}, {50, 50});
  });
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  };
  // The scale blends the width ratio to 1280 and the height ratio to 720, each raised to its share
  // of the match. At 1024 x 768 the ratios are 0.8 and 1.067, so a match of 0.5 gives the root of
  // their product, about 0.924.
  const Case cases[] = {
      {{1280, 720}, 0.5f, 1},
      {{1024, 768}, 0.5f, std::sqrt(1024.f / 1280 * 768 / 720)},  // 4:3
      {{1920, 1080}, 0.5f, 1.5f},                                 // 16:9
      {{2520, 1080}, 0.5f, std::sqrt(2520.f / 1280 * 1.5f)},      // 21:9
      {{2520, 1080}, 1.f, 1.5f},                                  // match height: the sides extend
      {{1024, 768}, 0.f, 0.8f},                                   // match width: top and bottom extend
  };
  for (const Case& c : cases) {
    Camera::SetScreenSize(c.screen);
    // No frame runs before the reads below, so the scale and rects must follow both settings at
    // once.
    canvas->matchWidthOrHeight = c.match;
    float s = c.scale, w = c.screen.x, h = c.screen.y;
    std::string at = std::to_string(int(w)) + "x" + std::to_string(int(h)) + " match " + std::to_string(c.match);
    EXPECT_NEAR(canvas->Scale(), s, 1e-4f) << at;
    // The top right corner sits 20 in from both edges, so the left edge is 20 + 100 = 120 units
    // from the right of the screen.
    ExpectRect(corner->ScreenRect(), {w - 120 * s, 20 * s, 100 * s, 60 * s}, "corner at " + at);
    ExpectRect(centre->ScreenRect(), {w / 2 - 100 * s, h / 2 - 50 * s, 200 * s, 100 * s}, "centre at " + at);
    ExpectRect(panel->ScreenRect(), {10 * s, 30 * s, w - 20 * s, h - 60 * s}, "panel at " + at);
    // Offsets add up through the parent: 10 + 5 = 15 from the left, and 30 + 5 + 50 = 85 from the
    // bottom up to its top edge.
    ExpectRect(inPanel->ScreenRect(), {15 * s, h - 85 * s, 50 * s, 50 * s}, "in panel at " + at);
  }
}

TEST_F(UiTest, NodeScaleAndRotationApplyAroundThePivotAndNegativeXMirrors) {
  UiRect *mirrored = nullptr, *turned = nullptr;
  LoadScene("Rects", [&](Scene& s) {
    UiCanvas& canvas = MakeCanvas(s, "Canvas");
    mirrored = &MakeRect(canvas.node(), "Mirrored", {0, 0}, {100, 100}, {200, 100});
    // Moving the pivot to the middle also moves the rect, since the position places the pivot: it
    // now spans x 0 to 200 and y 50 to 150 from the bottom, so its top is at 720 - 150 = 570.
    // Mirroring around the middle leaves that area unchanged.
    mirrored->pivot = {0.5f, 0.5f};
    mirrored->node().SetLocalScale({-1, 1, 1});
    turned = &MakeRect(canvas.node(), "Turned", {0.5f, 0.5f}, {0, 0}, {200, 100});
    turned->node().SetLocalEulerZ(90);
  });
  glm::vec2 c[4];
  mirrored->ScreenCorners(c);
  // The rect's left edge now shows on the right: whatever it draws (text too) reads mirrored.
  EXPECT_GT(c[0].x, c[1].x);
  ExpectRect(mirrored->ScreenRect(), {0, 570, 200, 100}, "mirrored");
  ExpectRect(turned->ScreenRect(), {640 - 50, 360 - 100, 100, 200}, "turned");
  // The turned rect reaches 100 up and down but only 50 sideways. The first point would miss it
  // unturned and the second would hit it, so the pair shows that the hit test follows the
  // rotation.
  EXPECT_TRUE(turned->ContainsScreenPoint({640, 360 - 90}));
  EXPECT_FALSE(turned->ContainsScreenPoint({640 - 90, 360}));
}
