// A scene's settling takes off the device what it has not drawn since its
// first frame: a screen drawn in that frame as built, then hidden as the
// scene starts, does not keep its page through the scene; a page the scene
// goes on drawing, and one a popup drew a moment after the start, stay.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/texture.h"
#include "platform/ui_image.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// Hides its node when the scene starts, as a screen the scene does not open on.
class HiddenAtStart : public Component {
 public:
  void Start() override { node().SetActive(false); }
};

class SceneSettlingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string error;
    ASSERT_TRUE(Engine::Start({.headless = true, .width = 64, .height = 36}, &error)) << error;
    Engine::SetHeadlessSize(64, 36);
  }
  void TearDown() override {
    Engine::Shutdown();
    UiTest::TearDown();
  }
  static std::shared_ptr<Sprite> SpriteOnItsOwnPage(const char* name) {
    const std::vector<std::uint8_t> white(8 * 8 * 4, 255);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = Texture::FromPixels(8, 8, white, name);
    sprite->textureSize = sprite->trimSize = sprite->size = {8, 8};
    return sprite;
  }
  static Node& Image(Scene& s, const char* name, std::shared_ptr<Sprite> sprite) {
    Node& n = MakeRect(MakeCanvas(s, name).node(), "Picture", {0.5f, 0.5f}, {0, 0}, {200, 200}).node();
    n.AddComponent<UiImage>().sprite = std::move(sprite);
    return *n.Parent();
  }
  // Steps and draws, as the loop does.
  void PlayFrames(int count) {
    for (int i = 0; i < count; ++i) {
      Frames(1);
      Engine::DrawNow();
    }
  }
};

}  // namespace

TEST_F(SceneSettlingTest, APageDrawnOnlyInTheScenesFirstFrameGoesAtSettlingAndPagesDrawnSinceStay) {
  Node* popup = nullptr;
  LoadScene("Level", [&](Scene& s) {
    Image(s, "Kitchen", SpriteOnItsOwnPage("kitchen"));
    Image(s, "Title", SpriteOnItsOwnPage("title")).AddComponent<HiddenAtStart>();
    popup = &Image(s, "Popup", SpriteOnItsOwnPage("popup"));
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
