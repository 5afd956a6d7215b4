// Pieces of one picture drawn side by side (a nine-slice panel, a backdrop in
// halves) meet without a gap or an overlap wherever their shared edge falls,
// also on a fraction of a pixel, and take nothing of their neighbours on the
// page, in the software drawing of pictures taken with no display.

#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr int kSide = 64;

// An opaque white quad from x0 to x1 over the whole height.
void AddColumn(DrawList& list, Texture& white, float x0, float x1) {
  const glm::vec2 corners[4] = {{x0, 0}, {x1, 0}, {x1, kSide}, {x0, kSide}};
  const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad({}, &white, corners, uv, Color{1, 1, 1, 1});
}

TEST(SoftwareDrawing, PiecesMeetWithoutASeamAtAnyFractionOfAPixel) {
  std::string error;
  auto device = GraphicsDevice::Offscreen(kSide, kSide, &error);
  ASSERT_NE(device, nullptr) << error;
  const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
  auto white = Texture::FromPixels(4, 4, pixels, "white");
  // Three pieces whose edges fall between pixels by different amounts, as a
  // panel's slices do when its rect lies on a fraction of a pixel.
  for (float offset : {0.f, 0.25f, 0.5f, 0.6f, 0.75f, 0.9f}) {
    SCOPED_TRACE(offset);
    DrawList list;
    const float edges[] = {10.4f + offset, 20.7f + offset, 41.3f + offset, 52.6f + offset};
    for (int i = 0; i < 3; ++i) AddColumn(list, *white, edges[i], edges[i + 1]);
    list.Sort();
    device->Draw(list, Color{0, 0, 0, 1});
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadPixels(rgba, w, h));
    const int row = kSide / 2;
    for (int x = static_cast<int>(edges[0]) + 1; x < static_cast<int>(edges[3]); ++x) {
      EXPECT_EQ(rgba[(static_cast<std::size_t>(row) * w + x) * 4], 255) << "a gap at x " << x;
    }
    // The pieces cover what they span, each pixel by its centre, as a GPU fills them.
    EXPECT_EQ(rgba[(static_cast<std::size_t>(row) * w + std::lround(edges[3])) * 4], 0);
    EXPECT_EQ(rgba[(static_cast<std::size_t>(row) * w + std::lround(edges[0]) - 1) * 4], 0);
  }
}

// A piece whose picture starts part way into a texel (a slice of a page shown
// at two thirds) takes none of the texel before it, where a neighbour on the
// page may lie.
TEST(SoftwareDrawing, APieceTakesNothingOfTheTexelBeforeItsPicture) {
  std::string error;
  auto device = GraphicsDevice::Offscreen(kSide, kSide, &error);
  ASSERT_NE(device, nullptr) << error;
  // Six columns: a red neighbour, then five of green picture.
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x == 0 ? 255 : 0), 200, 0, 255});
  }
  auto page = Texture::FromPixels(6, 4, pixels, "page");
  DrawList list;
  const glm::vec2 corners[4] = {{10, 0}, {15, 0}, {15, kSide}, {10, kSide}};
  const glm::vec2 uv[4] = {{0.6f / 6, 0}, {1, 0}, {1, 1}, {0.6f / 6, 1}};
  list.AddQuad({}, page.get(), corners, uv, Color{1, 1, 1, 1});
  list.Sort();
  device->Draw(list, Color{0, 0, 0, 1});
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(device->ReadPixels(rgba, w, h));
  for (int x = 10; x < 15; ++x) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(kSide / 2) * w + x) * 4];
    EXPECT_LT(p[0], 40) << "red from the neighbour at x " << x;
    EXPECT_GT(p[1], 150) << "the picture's green at x " << x;
  }
}

}  // namespace
}  // namespace platform
