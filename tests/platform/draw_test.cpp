// A frame drawn with no display: sprites land where the camera says, in
// layer order, mirrored by a negative x scale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/sprite_bands.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "platform/warm_pages.h"
#include "temp_folder.h"

using namespace platform;

namespace {

class DrawTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    ASSERT_TRUE(Engine::Start({.headless = true, .width = 640, .height = 360}, &error)) << error;
    Engine::SetHeadlessSize(640, 360);
    auto path = Resources::Find("bundles/engine.kvb");
    ASSERT_TRUE(path) << "the engine bundle is baked with the build";
    sheet = SpriteSheet::Load(path->string(), &error);
    ASSERT_TRUE(sheet) << error;
  }
  void TearDown() override {
    Engine::Shutdown();
    EngineTest::TearDown();
  }
  // Draws the frame and returns its pixels.
  std::shared_ptr<Texture> Draw() {
    // ctest runs tests side by side: each draws into its own file.
    std::string file = ::testing::TempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                       "-" + std::to_string(getpid()) + ".png",
                error;
    EXPECT_TRUE(Engine::Screenshot(file, &error)) << error;
    auto png = ReadFile(file);
    std::remove(file.c_str());  // the pixels are read; the file would pile up in the temp folder run after run
    return png ? Texture::FromPng(*png) : nullptr;
  }
  static Color At(const Texture& t, glm::vec2 p) {
    const std::uint8_t* px = t.Pixels() + (static_cast<int>(p.y) * t.Width() + static_cast<int>(p.x)) * 4;
    return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
  }
  Node& Put(Scene& s, const char* sprite, glm::vec3 at, int order = 0) {
    Node& n = s.CreateNode(sprite);
    n.SetLocalPosition(at);
    auto& r = n.AddComponent<SpriteRenderer>();
    r.sprite = sheet->Find(sprite);
    r.sortingOrder = order;
    return n;
  }
  std::shared_ptr<SpriteSheet> sheet;
};

}  // namespace

TEST_F(DrawTest, SpritesLandWhereTheCameraProjectsThem) {
  Node* medal = nullptr;
  LoadScene("S", [&](Scene& s) {
    Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<Camera>().background = Color::Hex(0x102030);
    medal = &Put(s, "Medal3", {4, 2, 0});
  });
  auto frame = Draw();
  ASSERT_TRUE(frame);
  glm::vec2 centre = Camera::Main()->WorldToScreenPoint({4, 2, 0});
  int golden = 0;
  for (int dy = -14; dy <= 14; ++dy) {
    for (int dx = -14; dx <= 14; ++dx) {
      Color k = At(*frame, centre + glm::vec2(dx, dy));
      golden += (k.r > 0.8f && k.g > 0.5f && k.b < 0.4f) ? 1 : 0;
    }
  }
  EXPECT_GT(golden, 150) << "the gold medal is drawn around its projected centre";
  Color back = At(*frame, {20, 20});
  EXPECT_NEAR(back.b, 0x30 / 255.f, 0.02f);
  (void)medal;
}

TEST_F(DrawTest, LaterSortingOrderDrawsOnTopAndNegativeScaleMirrors) {
  LoadScene("S", [&](Scene& s) {
    Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<Camera>();
    Put(s, "Medal0", {0, 0, 0}, 5);   // iron on top...
    Put(s, "Medal3", {0, 0, -1}, 1);  // ...of gold, though gold is nearer
    Put(s, "Button", {-5, -2, 0});
    Put(s, "Button", {5, -2, 0}).SetLocalScale({-1, 1, 1});
  });
  auto frame = Draw();
  ASSERT_TRUE(frame);
  Color top = At(*frame, Camera::Main()->WorldToScreenPoint({0, 0.3f, 0}));
  EXPECT_LT(std::abs(top.r - top.b), 0.15f) << "grey iron, not gold";
  // The mirrored button is the plain one seen in a mirror: the gloss on its
  // top, on one side of the plain button, is on the other side of the mirrored one.
  auto glossLeftOfCentre = [&](glm::vec2 c) {
    float sum = 0;
    for (int dy = -20; dy <= -6; ++dy) {
      for (int dx = 1; dx <= 36; ++dx) {
        const Color a = At(*frame, c + glm::vec2(-dx, dy)), b = At(*frame, c + glm::vec2(dx, dy));
        sum += (a.r + a.g + a.b) - (b.r + b.g + b.b);
      }
    }
    return sum;
  };
  const float plain = glossLeftOfCentre(Camera::Main()->WorldToScreenPoint({-5, -2, 0}));
  const float mirrored = glossLeftOfCentre(Camera::Main()->WorldToScreenPoint({5, -2, 0}));
  EXPECT_GT(plain, 0) << "the plain button's gloss is on its left";
  EXPECT_LT(mirrored, 0) << "the mirrored one's on its right";
}

// A picture drawn as the bands around a hole shows every pixel it showed
// whole, to the edge of the hole, and nothing inside it. At its own size, as
// backdrops are drawn: the software renderer's clipped blit of a picture
// magnified several times samples it a little shifted.
TEST_F(DrawTest, APictureInBandsMatchesTheWholeOneOutsideTheHole) {
  const glm::vec4 hole{-0.3f, -0.2f, 0.4f, 0.3f};  // world min x, min y, max x, max y
  auto frameOf = [&](bool inBands) {
    LoadScene(inBands ? "Bands" : "Whole", [&](Scene& s) {
      Node& cam = s.CreateNode("Main Camera");
      cam.SetLocalPosition({0, 0, -30});
      cam.AddComponent<Camera>().background = Color::Hex(0x102030);
      Node& medal = Put(s, "Medal3", {0, 0, 0});
      if (!inBands) return;
      auto& whole = *medal.GetComponent<SpriteRenderer>();
      for (const glm::vec4& band : BandsAround(hole)) ClippedCopy(whole, band);
      whole.SetEnabled(false);
    });
    return Draw();
  };
  auto whole = frameOf(false);
  auto bands = frameOf(true);
  ASSERT_TRUE(whole && bands);
  const glm::vec2 a = Camera::Main()->WorldToScreenPoint({hole.x, hole.w, 0});
  const glm::vec2 b = Camera::Main()->WorldToScreenPoint({hole.z, hole.y, 0});
  const Color background = Color::Hex(0x102030);
  int outside = 0, inside = 0, differing = 0, shownInHole = 0, medalInHole = 0;
  for (int y = 0; y < whole->Height(); ++y) {
    for (int x = 0; x < whole->Width(); ++x) {
      const glm::vec2 p{x + 0.5f, y + 0.5f};
      const Color w = At(*whole, {x, y}), c = At(*bands, {x, y});
      if (p.x > a.x && p.x < b.x && p.y > a.y && p.y < b.y) {
        ++inside;
        shownInHole += std::abs(c.r - background.r) + std::abs(c.g - background.g) > 0.02f;
        medalInHole += std::abs(w.r - background.r) + std::abs(w.g - background.g) > 0.02f;
      } else {
        ++outside;
        differing += w.r != c.r || w.g != c.g || w.b != c.b;
      }
    }
  }
  EXPECT_GT(medalInHole, inside / 2) << "the whole medal covers most of the hole";
  EXPECT_EQ(differing, 0) << "of " << outside << " pixels around the hole";
  EXPECT_EQ(shownInHole, 0) << "of " << inside << " pixels in the hole";
}

TEST_F(DrawTest, APageLeftUndrawnGoesOffTheDeviceAndIsMadeAgainFromItsPictureWhenDrawnAgain) {
  LoadScene("S", [&](Scene& s) {
    Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<Camera>().background = Color::Hex(0x102030);
    Put(s, "Medal3", {0, 0, 0});
  });
  auto goldAtCentre = [&] {
    auto frame = Draw();
    if (!frame) return false;
    glm::vec2 centre = Camera::Main()->WorldToScreenPoint({0, 0, 0});
    int golden = 0;
    for (int dy = -14; dy <= 14; ++dy) {
      for (int dx = -14; dx <= 14; ++dx) {
        Color k = At(*frame, centre + glm::vec2(dx, dy));
        golden += (k.r > 0.8f && k.g > 0.5f && k.b < 0.4f) ? 1 : 0;
      }
    }
    return golden > 150;
  };
  const int before = Texture::OnDevice();
  ASSERT_TRUE(goldAtCentre());
  const int drawing = Texture::OnDevice();
  EXPECT_GT(drawing, before) << "the page went onto the device to be drawn";
  for (int i = 0; i < 5; ++i) Texture::NextFrame();
  Texture::ReleaseIdle(5);
  EXPECT_LT(Texture::OnDevice(), drawing) << "a page not drawn for five frames leaves the device";
  EXPECT_TRUE(goldAtCentre()) << "and is decoded and drawn again";
  Texture::ReleaseIdle(5);
  EXPECT_TRUE(goldAtCentre()) << "a page drawn this frame stays";
}

TEST_F(DrawTest, PagesKeptWarmGoUpWithTheScenesFirstFrameShowNothingAndStopAfterItSettles) {
  const std::vector<std::uint8_t> red(8 * 8 * 4, 255);
  auto page = Texture::FromPixels(8, 8, red, "later");
  WarmPages* warm = nullptr;
  LoadScene("S", [&](Scene& s) {
    Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<Camera>().background = Color::Hex(0x102030);
    warm = &s.CreateNode("Warm").AddComponent<WarmPages>();
    warm->pages = {page, nullptr};
  });
  const int before = Texture::OnDevice();
  auto frame = Draw();
  ASSERT_TRUE(frame);
  // The page, and the blank textures of each kind of side (once a run: they may be there already).
  EXPECT_GE(Texture::OnDevice(), before + 1) << "the page is on the device before anything shows it";
  const Color corner = At(*frame, {0, 0}), background = Color::Hex(0x102030);
  EXPECT_NEAR(corner.r, background.r, 0.01f);
  EXPECT_NEAR(corner.g, background.g, 0.01f);
  EXPECT_NEAR(corner.b, background.b, 0.01f);

  DrawList list;
  DrawContext ctx{list, *Camera::Main(), {640, 360}, 1};
  std::uint64_t drawn = 1;  // the frame above
  for (; drawn <= Engine::kSceneSettleFrames; ++drawn) {
    list.Clear();
    warm->Draw(ctx);
    ASSERT_EQ(list.Commands().size(), 5u) << "drawn through the scene's settling, frame " << drawn;
  }
  // Beside the page, a texture whose width and height are each a power of two or not, all
  // four ways: a software rasteriser builds its code for each the first time it meets one.
  std::set<std::pair<bool, bool>> kinds;
  auto whole = [](int side) { return (side & (side - 1)) == 0; };
  for (const DrawCommand& command : list.Commands()) {
    if (command.texture == page.get()) continue;
    kinds.insert({whole(command.texture->Width()), whole(command.texture->Height())});
  }
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_TRUE(std::any_of(list.Commands().begin(), list.Commands().end(),
                          [&](const DrawCommand& c) { return c.texture == page.get(); }));
  list.Clear();
  warm->Draw(ctx);
  EXPECT_TRUE(list.Commands().empty()) << "then no longer";
}

// Two parts of the game reading one bundle share its pages; a bundle file
// replaced since, or another file, is read anew.
TEST_F(DrawTest, ABundleReadTwiceWhileHeldIsOneSheet) {
  std::string error;
  auto path = Resources::Find("bundles/engine.kvb");
  ASSERT_TRUE(path);
  EXPECT_EQ(SpriteSheet::Load(path->string(), &error), sheet);

  platform::testing::TempFolder folder;
  const auto copy = folder / "engine.kvb";
  std::filesystem::copy_file(*path, copy);
  auto copied = SpriteSheet::Load(copy.string(), &error);
  ASSERT_TRUE(copied) << error;
  EXPECT_NE(copied, sheet);
  EXPECT_NE(copied->Find("Disc")->texture, sheet->Find("Disc")->texture);

  std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(5));
  auto replaced = SpriteSheet::Load(copy.string(), &error);
  ASSERT_TRUE(replaced) << error;
  EXPECT_NE(replaced, copied) << "a replaced file is read again";
}

// A picture already kept to a rectangle and then drawn as bands around a hole
// stays inside its rectangle: its bands do not draw the part it had cut off.
TEST_F(DrawTest, APictureKeptToARectangleStaysInsideItWhenDrawnInBands) {
  LoadScene("Kept", [&](Scene& s) {
    Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<Camera>().background = Color::Hex(0x102030);
    auto& medal = *Put(s, "Medal3", {0, 0, 0}).GetComponent<SpriteRenderer>();
    medal.clipWorld = {-100, -100, 0, 100};  // its left half only
    for (const glm::vec4& band : BandsAround({-0.1f, -0.1f, 0.1f, 0.1f})) ClippedCopy(medal, band);
    medal.SetEnabled(false);
  });
  auto frame = Draw();
  ASSERT_TRUE(frame);
  const glm::vec2 centre = Camera::Main()->WorldToScreenPoint({0, 0, 0});
  const Color background = Color::Hex(0x102030);
  int left = 0, right = 0;
  for (int dy = -14; dy <= 14; ++dy) {
    for (int dx = 4; dx <= 14; ++dx) {
      auto shown = [&](int x) {
        const Color k = At(*frame, centre + glm::vec2(x, dy));
        return std::abs(k.r - background.r) + std::abs(k.g - background.g) > 0.02f;
      };
      left += shown(-dx);
      right += shown(dx);
    }
  }
  EXPECT_GT(left, 150) << "the kept half shows around the hole";
  EXPECT_EQ(right, 0) << "the half it had cut off stays off";
}

TEST_F(DrawTest, APictureKeptToARectangleAndDrawnAroundAHoleAcrossItsEdgeStaysInsideIt) {
  // The hole reaches past the kept half's edge: the band beyond the hole lies wholly outside it,
  // and so does its copy's clip, whose corners cross.
  LoadScene("Across", [&](Scene& s) {
    Node& cam = s.CreateNode("Main Camera");
    cam.SetLocalPosition({0, 0, -30});
    cam.AddComponent<Camera>().background = Color::Hex(0x102030);
    auto& medal = *Put(s, "Medal3", {0, 0, 0}).GetComponent<SpriteRenderer>();
    medal.clipWorld = {-100, -100, 0, 100};
    auto& crossed = ClippedCopy(medal, {0.3f, -100, 100, 100});
    crossed.SetEnabled(false);
    DrawAround(medal, {-0.2f, -0.1f, 0.3f, 0.1f});
    crossed.SetEnabled(true);  // drawn as well: a clip of no area draws nothing
  });
  auto frame = Draw();
  ASSERT_TRUE(frame);
  const glm::vec2 centre = Camera::Main()->WorldToScreenPoint({0, 0, 0});
  const glm::vec2 holeLeft = Camera::Main()->WorldToScreenPoint({-0.2f, 0, 0});
  const Color background = Color::Hex(0x102030);
  auto shown = [&](glm::vec2 p) {
    const Color k = At(*frame, p);
    return std::abs(k.r - background.r) + std::abs(k.g - background.g) > 0.02f;
  };
  int left = 0, right = 0;
  for (int dy = -14; dy <= 14; ++dy) {
    for (int dx = 1; dx <= 8; ++dx) {
      left += shown({holeLeft.x - dx, centre.y + dy});
      right += shown({centre.x + dx, centre.y + dy});
    }
  }
  EXPECT_GT(left, 100) << "the kept half shows left of the hole";
  EXPECT_EQ(right, 0) << "nothing of the half it had cut off";
}
