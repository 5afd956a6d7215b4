// An interface drawn for real with no display: solid panels, a clipping view
// and a label reach the right pixels at a screen half the reference size.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/texture.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

class UiDrawTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string error;
    ASSERT_TRUE(Engine::Start({.headless = true, .width = 640, .height = 360}, &error)) << error;
    Engine::SetHeadlessSize(640, 360);
  }
  void TearDown() override {
    Engine::Shutdown();
    UiTest::TearDown();
  }
  std::shared_ptr<Texture> Draw() {
    std::string file = testing::TempDir() + "/ui_frame.png", error;
    EXPECT_TRUE(Engine::Screenshot(file, &error)) << error;
    auto png = ReadFile(file);
    return png ? Texture::FromPng(*png) : nullptr;
  }
  // Steps and draws, as the loop does.
  void PlayFrames(int count) {
    for (int i = 0; i < count; ++i) {
      Frames(1);
      Engine::DrawNow();
    }
  }
  static Color At(const Texture& t, glm::vec2 p) {
    const std::uint8_t* px = t.Pixels() + (static_cast<int>(p.y) * t.Width() + static_cast<int>(p.x)) * 4;
    return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
  }
};

}  // namespace

TEST_F(UiDrawTest, PanelsViewsAndTextReachTheirPixels) {
  LoadScene("Drawn", [&](Scene& s) {
    UiCanvas& canvas = MakeCanvas(s, "Canvas");
    auto& back = s.CreateNode("Back", &canvas.node()).AddComponent<UiImage>();
    back.node().AddComponent<UiRect>().Stretch();
    back.color = Color::Hex(0xc03030);
    // A 200 x 100 view (100 x 50 pixels here) holding a 400 x 400 green block.
    Node& view = MakeRect(canvas.node(), "View", {0.5f, 0.5f}, {0, 0}, {200, 100}).node();
    view.GetComponent<UiRect>()->clipsChildren = true;
    MakeRect(view, "Block", {0.5f, 0.5f}, {0, 0}, {400, 400}).node().AddComponent<UiImage>().color =
        Color::Hex(0x30c030);
    auto& title = MakeRect(canvas.node(), "Title", {0.5f, 1}, {0, -20}, {300, 80}).node().AddComponent<UiLabel>();
    title.text = "PLAY";
    title.style.size = 60;
    title.style.color = Color::White();
  });
  Frames(1);
  auto frame = Draw();
  ASSERT_TRUE(frame);
  auto green = [](Color c) { return c.g > 0.6f && c.r < 0.3f; };
  auto red = [](Color c) { return c.r > 0.6f && c.g < 0.3f; };
  EXPECT_TRUE(green(At(*frame, {320, 180})));
  EXPECT_TRUE(green(At(*frame, {272, 157})));
  EXPECT_TRUE(red(At(*frame, {320, 150}))) << "the block is cut at the top of its view";
  EXPECT_TRUE(red(At(*frame, {250, 180}))) << "and at its side";
  int white = 0;
  for (int y = 10; y < 50; ++y) {
    for (int x = 245; x < 395; ++x) {
      Color c = At(*frame, {x, y});
      white += (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ? 1 : 0;
    }
  }
  EXPECT_GT(white, 300) << "the title's letters are drawn in its box";
}

// A scene's settling takes off the device what it has not drawn since its
// first frame: a screen drawn in that frame as built, then hidden as the scene
// starts, does not keep its page through the scene; a page the scene goes on
// drawing, and one a popup drew a moment after the start, stay.
namespace {

// Hides its node when the scene starts, as a screen the scene does not open on.
class HiddenAtStart : public Component {
 public:
  void Start() override { node().SetActive(false); }
};

std::shared_ptr<Sprite> SpriteOnItsOwnPage(const char* name) {
  const std::vector<std::uint8_t> white(8 * 8 * 4, 255);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = Texture::FromPixels(8, 8, white, name);
  sprite->textureSize = sprite->trimSize = sprite->size = {8, 8};
  return sprite;
}

// A canvas of its own holding one picture; the canvas is returned.
Node& Picture(Scene& s, const char* name, std::shared_ptr<Sprite> sprite) {
  auto& canvas = s.CreateNode(name).AddComponent<UiCanvas>();
  auto& rect = s.CreateNode("Picture", &canvas.node()).AddComponent<UiRect>();
  rect.Place({0.5f, 0.5f}, {0, 0}, {200, 200});
  rect.node().AddComponent<UiImage>().sprite = std::move(sprite);
  return canvas.node();
}

}  // namespace

TEST_F(UiDrawTest, APageDrawnOnlyInTheScenesFirstFrameGoesAtSettlingAndPagesDrawnSinceStay) {
  Node* popup = nullptr;
  LoadScene("Level", [&](Scene& s) {
    Picture(s, "Kitchen", SpriteOnItsOwnPage("kitchen"));
    Picture(s, "Title", SpriteOnItsOwnPage("title")).AddComponent<HiddenAtStart>();
    popup = &Picture(s, "Popup", SpriteOnItsOwnPage("popup"));
    popup->SetActive(false);
  });
  const int before = Texture::OnDevice();
  Engine::DrawNow();  // the scene as built, before anything in it has started
  ASSERT_EQ(Texture::OnDevice(), before + 2) << "the kitchen's and the title's pages";

  popup->SetActive(true);
  PlayFrames(3);
  ASSERT_EQ(Texture::OnDevice(), before + 3) << "the popup's page joins them";
  popup->SetActive(false);

  PlayFrames(static_cast<int>(Engine::kSceneSettleFrames) - 5);
  ASSERT_EQ(Texture::OnDevice(), before + 3) << "one frame before settling, nothing has gone";
  PlayFrames(1);
  EXPECT_EQ(Texture::OnDevice(), before + 2) << "settled: the title's page went, the kitchen's and the popup's stayed";
  PlayFrames(static_cast<int>(Engine::kSceneSettleFrames));
  EXPECT_EQ(Texture::OnDevice(), before + 2) << "a scene settles once: the popup's page is not made again";
}
