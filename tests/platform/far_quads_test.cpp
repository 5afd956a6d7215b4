// Quads reaching far past the screen are cut to it for the GL drivers: the
// pixels on the screen keep their texture coordinates, and everything else
// is left as it was.

#include <gtest/gtest.h>

#include <vector>

#include "platform/far_quads.h"

using namespace platform;

namespace {

constexpr glm::vec2 kScreen{1280, 720};

// The list's order: top-left, top-right, bottom-right, top-left, bottom-right, bottom-left.
std::vector<Vertex> Quad(glm::vec2 tl, glm::vec2 br, glm::vec2 uvTl, glm::vec2 uvBr, Color c = Color::White()) {
  const glm::vec2 tr{br.x, tl.y}, bl{tl.x, br.y};
  const glm::vec2 uvTr{uvBr.x, uvTl.y}, uvBl{uvTl.x, uvBr.y};
  return {{tl, uvTl, c}, {tr, uvTr, c}, {br, uvBr, c}, {tl, uvTl, c}, {br, uvBr, c}, {bl, uvBl, c}};
}

// Where the quad's first triangle puts a point's texture coordinates (an upright quad's map is affine).
glm::vec2 UvAt(const std::vector<Vertex>& q, glm::vec2 p) {
  const glm::vec2 f = (p - q[0].position) / (q[2].position - q[0].position);
  return q[0].uv + (q[1].uv - q[0].uv) * f.x + (q[5].uv - q[0].uv) * f.y;
}

TEST(FarQuads, AStripForTheWidestScreensIsCutToTheScreenWithItsTextureWhereItWas) {
  struct Case {
    const char* what;
    glm::vec2 tl, br, uvTl, uvBr;
  };
  const Case cases[] = {
      {"the counter's strip, past both sides", {-718.49f, 324.67f}, {1998.49f, 378.67f}, {0.1f, 0.2f}, {0.9f, 0.25f}},
      {"mirrored, past the left only", {-900.f, 400.f}, {300.f, 500.f}, {0.8f, 0.5f}, {0.2f, 0.6f}},
      {"past the bottom", {100.f, 600.f}, {200.f, 1300.f}, {0.f, 0.f}, {1.f, 1.f}},
  };
  for (const Case& c : cases) {
    const std::vector<Vertex> before = Quad(c.tl, c.br, c.uvTl, c.uvBr);
    std::vector<Vertex> after = before;
    ASSERT_TRUE(CutFarQuadsToScreen(after, kScreen)) << c.what;
    for (const Vertex& v : after) {
      EXPECT_GE(v.position.x, 0) << c.what;
      EXPECT_LE(v.position.x, kScreen.x) << c.what;
      EXPECT_GE(v.position.y, 0) << c.what;
      EXPECT_LE(v.position.y, kScreen.y) << c.what;
    }
    // Still the same upright rectangle the driver's fast path takes, over the pixels it covered on the screen.
    EXPECT_EQ(after[0].position, after[3].position) << c.what;
    EXPECT_EQ(after[2].position, after[4].position) << c.what;
    EXPECT_EQ(after[0].position.y, after[1].position.y) << c.what;
    EXPECT_EQ(after[1].position.x, after[2].position.x) << c.what;
    EXPECT_EQ(after[5].position.x, after[0].position.x) << c.what;
    const glm::vec2 lo = glm::clamp(glm::min(c.tl, c.br), glm::vec2(0), kScreen);
    const glm::vec2 hi = glm::clamp(glm::max(c.tl, c.br), glm::vec2(0), kScreen);
    EXPECT_EQ(glm::min(after[0].position, after[2].position), lo) << c.what;
    EXPECT_EQ(glm::max(after[0].position, after[2].position), hi) << c.what;
    for (glm::vec2 p : {lo, hi, (lo + hi) / 2.f, glm::vec2(lo.x + 0.5f, hi.y - 0.5f)}) {
      const glm::vec2 want = UvAt(before, p), got = UvAt(after, p);
      EXPECT_NEAR(got.x, want.x, 1e-6f) << c.what;
      EXPECT_NEAR(got.y, want.y, 1e-6f) << c.what;
    }
  }
}

std::vector<Vertex> ThreeTriangles() {
  std::vector<Vertex> v = Quad({-900, 0}, {2200, 100}, {0, 0}, {1, 1});
  v.insert(v.end(), v.begin(), v.begin() + 3);
  return v;
}

TEST(FarQuads, EverythingElseIsLeftAsItIs) {
  std::vector<Vertex> turned = Quad({-900, 100}, {2200, 200}, {0, 0}, {1, 1});
  turned[1].position.y += 3;  // not upright any more
  std::vector<Vertex> shaded = Quad({-900, 100}, {2200, 200}, {0, 0}, {1, 1});
  shaded[5].color = Color::Black();
  struct Case {
    const char* what;
    std::vector<Vertex> triangles;
  };
  const std::vector<Case> cases = {
      {"a backdrop a little past the edges", Quad({-40, -8}, {1320, 352}, {0, 0}, {1, 1})},
      {"a turned quad", turned},
      {"a quad of two colours", shaded},
      {"a quad wholly off the screen", Quad({-3000, 0}, {-1000, 100}, {0, 0}, {1, 1})},
      {"three triangles, one more than a quad", ThreeTriangles()},
  };
  for (const Case& c : cases) {
    std::vector<Vertex> after = c.triangles;
    EXPECT_FALSE(CutFarQuadsToScreen(after, kScreen)) << c.what;
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].position, c.triangles[i].position) << c.what;
      EXPECT_EQ(after[i].uv, c.triangles[i].uv) << c.what;
    }
  }
}

}  // namespace
