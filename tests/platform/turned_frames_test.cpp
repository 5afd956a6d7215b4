// A picture turned ahead: drawn upright from the frame nearest its turn, it
// looks as it does turned exactly, and only a plain turn is drawn that way.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/files.h"
#include "platform/frame_builder.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "platform/turned_frames.h"

using namespace platform;

namespace {

constexpr int kWide = 120, kHigh = 60;

// Red on its left half, blue on its right, a white notch on the top edge:
// any turn the wrong way round, or a frame a quarter turn out, shows.
std::shared_ptr<Sprite> Flag() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWide) * kHigh * 4);
  for (int y = 0; y < kHigh; ++y) {
    for (int x = 0; x < kWide; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWide + x) * 4];
      bool notch = y < 15 && x >= 20 && x < 40;
      p[0] = notch || x < kWide / 2 ? 255 : 0;
      p[1] = notch ? 255 : 0;
      p[2] = notch || x >= kWide / 2 ? 255 : 0;
      p[3] = 255;
    }
  }
  auto sheet = SpriteSheet::FromAtlas(
      R"({"density": 1, "sprites": {"Flag": {"x": 0, "y": 0, "w": 120, "h": 60, "sw": 120, "sh": 60}}})",
      {Texture::FromPixels(kWide, kHigh, rgba, "Flag")}, nullptr);
  return sheet ? sheet->Find("Flag") : nullptr;
}

class TurnedFramesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    ASSERT_TRUE(Engine::Start({.headless = true, .width = 640, .height = 360}, &error)) << error;
    Engine::SetHeadlessSize(640, 360);
    flag = Flag();
    ASSERT_TRUE(flag);
    turned = TurnedFrames::Make(*flag, 256);
    ASSERT_TRUE(turned);
  }
  void TearDown() override {
    flag.reset();
    turned.reset();
    Engine::Shutdown();
    EngineTest::TearDown();
  }
  // A scene of the flag alone, turned by `degrees`; returns its renderer.
  SpriteRenderer& Show(float degrees, bool ahead) {
    SpriteRenderer* shown = nullptr;
    LoadScene("Flag" + std::to_string(++scenes), [&](Scene& s) {
      Node& cam = s.CreateNode("Main Camera");
      cam.SetLocalPosition({0, 0, -30});
      cam.AddComponent<Camera>().background = Color::Hex(0x000000);
      Node& n = s.CreateNode("Flag");
      n.SetLocalEulerZ(degrees);
      shown = &n.AddComponent<SpriteRenderer>();
      shown->sprite = flag;
      if (ahead) shown->turnedAhead = turned;
    });
    return *shown;
  }
  std::vector<std::uint8_t> Shot() {
    std::string file = ::testing::TempDir() + "/turned-" + std::to_string(getpid()) + ".png", error;
    EXPECT_TRUE(Engine::Screenshot(file, &error)) << error;
    auto png = ReadFile(file);
    std::remove(file.c_str());
    auto t = png ? Texture::FromPng(*png) : nullptr;
    if (!t || !t->Pixels()) return {};
    return {t->Pixels(), t->Pixels() + static_cast<std::size_t>(t->Width()) * t->Height() * 4};
  }
  // The one quad the frame draws: its texture and its corners' distinct x and y.
  struct Drawn {
    Texture* texture = nullptr;
    std::set<float> xs, ys;
  };
  Drawn Listed() {
    DrawList list;
    BuildFrame(list, glm::vec2(Engine::ScreenSize()));
    Drawn d;
    for (const DrawCommand& c : list.Commands()) {
      if (!c.texture) continue;
      d.texture = c.texture;
      for (std::uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
        d.xs.insert(list.Vertices()[v].position.x);
        d.ys.insert(list.Vertices()[v].position.y);
      }
    }
    return d;
  }
  std::shared_ptr<Sprite> flag;
  std::shared_ptr<const TurnedFrames> turned;
  int scenes = 0;
};

// The mean of each channel over the 5 x 5 pixels round (x, y) of a 640-wide
// shot: the exact turn is drawn here without filtering and the frames with
// it, so their rims lie up to a pixel apart.
glm::vec3 Around(const std::vector<std::uint8_t>& shot, int x, int y) {
  glm::vec3 sum{0};
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const std::uint8_t* p = &shot[(static_cast<std::size_t>(y + dy) * 640 + x + dx) * 4];
      sum += glm::vec3(p[0], p[1], p[2]);
    }
  }
  return sum / 25.f;
}

}  // namespace

TEST_F(TurnedFramesTest, ATurnedFrameLooksAsTheExactTurnDoesAtEveryQuarter) {
  for (float degrees : {20.f, 100.f, 200.f, 290.f, -45.f, 359.f}) {
    SCOPED_TRACE(degrees);
    Show(degrees, false);
    auto exact = Shot();
    Show(degrees, true);
    auto ahead = Shot();
    ASSERT_EQ(exact.size(), ahead.size());
    ASSERT_FALSE(exact.empty());
    // A picture turned the wrong way or a quarter out would differ by whole
    // colours over half of it.
    std::size_t far = 0, shown = 0;
    for (int y = 2; y < 358; ++y) {
      for (int x = 2; x < 638; ++x) {
        glm::vec3 a = Around(exact, x, y), b = Around(ahead, x, y);
        if (a == glm::vec3(0) && b == glm::vec3(0)) continue;
        ++shown;
        glm::vec3 d = glm::abs(a - b);
        if (std::max({d.x, d.y, d.z}) > 80) ++far;
      }
    }
    EXPECT_GT(shown, 1000u);
    EXPECT_LT(far, shown / 50) << far << " of " << shown << " pixels far apart";
  }
}

TEST_F(TurnedFramesTest, OnlyAPlainTurnIsDrawnUprightFromTheFrames) {
  Show(30, true);
  Drawn d = Listed();
  EXPECT_EQ(d.texture, turned->Page());
  EXPECT_EQ(d.xs.size(), 2u) << "an upright rectangle";
  EXPECT_EQ(d.ys.size(), 2u);

  struct Case {
    const char* what;
    std::function<void(SpriteRenderer&)> change;
  };
  const Case cases[] = {
      {"mirrored", [](SpriteRenderer& s) { s.flipX = true; }},
      {"stretched", [](SpriteRenderer& s) { s.node().SetLocalScale({2, 1, 1}); }},
      {"drawn stretched", [](SpriteRenderer& s) { s.drawSize = glm::vec2(3, 1); }},
      {"not turned", [](SpriteRenderer& s) { s.node().SetLocalEulerZ(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer& s = Show(30, true);
    c.change(s);
    EXPECT_EQ(Listed().texture, flag->texture.get()) << "drawn exactly";
  }
}

TEST_F(TurnedFramesTest, StepsMustBeAWholeNumberOfQuarters) {
  EXPECT_FALSE(TurnedFrames::Make(*flag, 0));
  EXPECT_FALSE(TurnedFrames::Make(*flag, 6));
  auto eight = TurnedFrames::Make(*flag, 8);
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->Steps(), 8);
  // 50 degrees is nearest the step at 45, 70 the one at 90, and a turn round is the same.
  EXPECT_EQ(&eight->Nearest(50), &eight->Nearest(45));
  EXPECT_EQ(&eight->Nearest(70), &eight->Nearest(90));
  EXPECT_EQ(&eight->Nearest(-315), &eight->Nearest(45));
}

// The page is not held twice: its pixels go once it is on the device, and
// made again (to go up again, or asked for) they are the same texels.
TEST_F(TurnedFramesTest, ThePageLetsItsPixelsGoOnceShownAndMakesTheSameAgain) {
  Texture* page = turned->Page();
  const std::size_t bytes = static_cast<std::size_t>(page->Width()) * page->Height() * 4;
  ASSERT_NE(page->Pixels(), nullptr);
  const std::vector<std::uint8_t> made(page->Pixels(), page->Pixels() + bytes);
  Show(30, true);
  const std::size_t held = Texture::Count().pixelBytes;
  const auto shown = Shot();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(held - Texture::Count().pixelBytes, bytes) << "the page's pixels let go once drawn";
  ASSERT_NE(page->Pixels(), nullptr);
  EXPECT_TRUE(std::equal(made.begin(), made.end(), page->Pixels()));
  EXPECT_EQ(Shot(), shown);
}
