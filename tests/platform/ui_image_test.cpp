/*
 * Checks the meshes built for sliced and filled images, and the order in which canvases and their
 * images are drawn. The mesh tests call SlicedMesh and FilledMesh directly, without a scene, and
 * reduce the triangles to distinct coordinates or a summed area, so most checks do not depend on
 * the order of the vertices. The last test builds two canvases, draws their layers into a
 * DrawList, and recognises each image by the red value of its first vertex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/draw_list.h"
#include "platform/ui_image.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// The texture, trim and full sizes are all 64 x 64, so a border in pixels divided by 64 is
// directly the expected texture coordinate.
std::shared_ptr<Sprite> SlicedSprite() {
  std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
  auto s = std::make_shared<Sprite>();
  s->name = "panel";
  s->texture = Texture::FromPixels(64, 64, pixels, "panel");
  s->textureSize = s->trimSize = s->size = {64, 64};
  s->border = {10, 20, 30, 40};  // left, top, right, bottom: all different, so a swap shows
  return s;
}

// Rounds to thousandths so that edges shared by neighbouring cells count once despite float noise.
// The set also sorts the values, so expected lists must be ascending. Axis 0 is x and 1 is y.
std::vector<float> Distinct(const std::vector<UiVertex>& mesh, int axis) {
  std::set<float> values;
  for (const UiVertex& v : mesh) values.insert(std::round(v.position[axis] * 1000) / 1000);
  return {values.begin(), values.end()};
}

// Reads the mesh as a plain triangle list and halves the cross product of two edges of each
// triangle. The absolute value makes winding irrelevant, but overlapping triangles would be
// counted twice.
float Area(const std::vector<UiVertex>& tris) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    glm::vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

}  // namespace

TEST(UiImageMesh, NineSliceKeepsItsCornersAtAnySizeAndShrinksThemOnlyWhenTooSmall) {
  auto sprite = SlicedSprite();
  struct Case {
    glm::vec2 size;
    std::vector<float> xs, ys;
  };
  // Mesh y runs upward, so the bottom border comes first: at height 200 the lines lie at 40 and at
  // 200 - 20 = 180. At width 20 the side borders want 10 + 30 = 40, so they shrink to 5 and 15 and
  // meet at x = 5; the middle column has no width left, which is why three values remain instead
  // of four.
  const Case cases[] = {
      {{300, 200}, {0, 10, 270, 300}, {0, 40, 180, 200}},
      {{64, 64}, {0, 10, 34, 64}, {0, 40, 44, 64}},
      {{20, 30}, {0, 5, 20}, {0, 20, 30}},  // half the room the borders want: all shrink by half
  };
  for (const Case& c : cases) {
    auto mesh = SlicedMesh(*sprite, {{0, 0}, c.size});
    // Nine cells of two triangles each; a cell squeezed to nothing still contributes its six
    // vertices.
    EXPECT_EQ(mesh.size(), 9u * 6);
    EXPECT_EQ(Distinct(mesh, 0), c.xs) << c.size.x;
    EXPECT_EQ(Distinct(mesh, 1), c.ys) << c.size.y;
  }
  // The slice lines of the box meet the slice lines of the picture.
  auto mesh = SlicedMesh(*sprite, {{0, 0}, {300, 200}});
  // Positions are compared exactly. A missing corner gives -1, which no expected coordinate
  // equals, so the check fails visibly.
  auto uvAt = [&](glm::vec2 p) {
    auto it = std::find_if(mesh.begin(), mesh.end(), [&](const UiVertex& v) { return v.position == p; });
    return it == mesh.end() ? glm::vec2(-1) : it->uv;
  };
  // Texture v runs downward while mesh y runs upward: y = 180 is 20 below the top of the box, so v
  // is 20 / 64.
  EXPECT_EQ(uvAt({10, 180}), glm::vec2(10, 20) / 64.f);  // inner top-left corner
  // Measured from the far edges: 64 - 30 = 34 across and 64 - 40 = 24 down.
  EXPECT_EQ(uvAt({270, 40}), glm::vec2(34, 24) / 64.f);  // inner bottom-right corner
  EXPECT_EQ(uvAt({0, 200}), glm::vec2(0, 0));
  EXPECT_EQ(uvAt({300, 0}), glm::vec2(1, 1));
}

TEST(UiImageMesh, RadialFillSweepsFromItsOriginInEitherDirection) {
  UiQuad quad{{0, 0}, {200, 100}};
  struct Case {
    UiFillOrigin origin;
    bool clockwise;
    glm::vec2 quadrant;  // the quarter a 0.25 fill covers: sign of x and y from the centre
  };
  const Case cases[] = {
      {UiFillOrigin::kTop, true, {1, 1}},      {UiFillOrigin::kTop, false, {-1, 1}},
      {UiFillOrigin::kBottom, true, {-1, -1}}, {UiFillOrigin::kRight, true, {1, -1}},
      {UiFillOrigin::kLeft, false, {-1, -1}},
  };
  for (const Case& c : cases) {
    auto quarter = FilledMesh(quad, UiFillMethod::kRadial360, c.origin, 0.25f, c.clockwise);
    EXPECT_NEAR(Area(quarter), 200 * 100 / 4.f, 0.5f);
    for (const UiVertex& v : quarter) {
      // Multiplying by the signs folds the expected quarter onto positive x and y, so one pair of
      // checks serves all origins. The small tolerance admits vertices lying on the centre lines.
      glm::vec2 d = (v.position - glm::vec2(100, 50)) * c.quadrant;
      EXPECT_GE(d.x, -1e-3f) << static_cast<int>(c.origin) << " " << c.clockwise;
      EXPECT_GE(d.y, -1e-3f) << static_cast<int>(c.origin) << " " << c.clockwise;
    }
    // The sweep has to follow the proportions of the box, not true degrees. From the top, one
    // eighth must reach the corner, a triangle of 100 * 50 / 2 = 2500, which is an eighth of
    // 20000; a true 45 degree cut would cover only 1250.
    for (float eighths : {1.f, 3.f, 5.f, 7.f, 8.f}) {
      auto mesh = FilledMesh(quad, UiFillMethod::kRadial360, c.origin, eighths / 8, c.clockwise);
      EXPECT_NEAR(Area(mesh), 200 * 100 * eighths / 8, 0.5f) << eighths << " eighths";
    }
  }
  EXPECT_TRUE(FilledMesh(quad, UiFillMethod::kRadial360, UiFillOrigin::kTop, 0, true).empty());
  // A bar from the right keeps the right end of the picture.
  auto bar = FilledMesh(quad, UiFillMethod::kHorizontal, UiFillOrigin::kRight, 0.3f, true);
  // The bar keeps 0.3 of the width: 200 - 0.3 * 200 = 140.
  EXPECT_EQ(Distinct(bar, 0), (std::vector<float>{140, 200}));
  // This one relies on vertex order: the second vertex has to lie on the right edge.
  EXPECT_NEAR(bar[1].uv.x, 1, 1e-5f);
}

TEST_F(UiTest, CanvasesDrawInSortOrderAndGraphicsInHierarchyOrder) {
  UiCanvas *front = nullptr, *back = nullptr;
  Camera* camera = nullptr;
  LoadScene("Draw", [&](Scene& s) {
    camera = &s.CreateNode("Camera").AddComponent<Camera>();
    // The front canvas is created first but has the higher sort order, so drawing in creation
    // order would fail the test.
    front = &MakeCanvas(s, "Front", 5);
    back = &MakeCanvas(s, "Back", 1);
    auto image = [&](Node& parent, const char* name, float red) -> UiImage& {
      auto& img = MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, {100, 100}).node().AddComponent<UiImage>();
      img.color = {red, 0, 0, 1};
      return img;
    };
    Node& parent = image(front->node(), "Parent", 0.1f).node();
    image(parent, "Child", 0.2f);
    // An inactive node and a disabled component are two separate ways to be left out. Both images
    // carry 0.9, so either one would show up in the list of reds.
    image(parent, "Hidden", 0.9f).node().SetActive(false);
    image(parent, "Disabled", 0.9f).SetEnabled(false);
    image(front->node(), "Sibling", 0.3f);
    auto& dimmer = image(back->node(), "Dimmer", 0);
    dimmer.color = Color::Black().WithAlpha(0.5f);
    dimmer.node().GetComponent<UiRect>()->Stretch();
  });
  DrawList list;
  DrawContext ctx{list, *camera, Camera::ScreenSize(), 1};
  for (ScreenLayer* layer : ScreenLayer::ByDrawOrder()) layer->DrawScreen(ctx);
  std::vector<DrawCommand> commands = list.Commands();
  // The key decides the drawing order, not the place in the list. Sorting a copy leaves the
  // vertices alone, so each firstVertex still points at the right one.
  std::sort(commands.begin(), commands.end(), [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
  std::vector<float> reds;
  reds.reserve(commands.size());
  for (const DrawCommand& c : commands) reds.push_back(list.Vertices()[c.firstVertex].color.r);
  EXPECT_EQ(reds, (std::vector<float>{0, 0.1f, 0.2f, 0.3f}));  // the back canvas's dimmer first
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].texture, nullptr);  // untextured: a solid dimmer
  EXPECT_FLOAT_EQ(list.Vertices()[commands[0].firstVertex].color.a, 0.5f);
  EXPECT_GT(commands[1].key.pass, commands[0].key.pass);
  EXPECT_GE(commands[0].key.pass, 1);  // pass 0 is the world
}
