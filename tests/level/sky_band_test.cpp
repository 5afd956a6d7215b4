// A screen taller than 16:9 shows each street's own tone above its backdrop, and a 16:9 screen
// shows nothing of that band.

#include "level/sky_band.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "kitchen/street.h"
#include "kitchen/street_list_scope.h"
#include "level/camera_fit.h"
#include "platform/camera.h"
#include "platform/draw_list.h"
#include "platform/engine_fixture.h"
#include "platform/frame_builder.h"
#include "platform/graphics.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

// Renders a street's sky band offscreen over a black clear colour and reads the pixels back to see
// where the band shows. Draw sets the street and screen size, builds a scene with a camera and the
// band, fits the camera and returns a Frame that also keeps the camera's top and half height. From
// those two values RowBelow turns a world height into a pixel row, which both tests use to tell
// the band's area from the art's.
constexpr float kWideTop = 5.3f;  // where the kitchen art ends at the top of a 16:9 screen
const platform::Color kClear = platform::Color::Hex(0x000000);

struct Frame {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  float cameraTop = 0, halfHeight = 0;

  platform::Color At(int x, int y) const {
    // Row 0 is the top of the screen and a pixel takes four bytes: at width 1024, x 3 and y 2
    // start at byte (2 * 1024 + 3) * 4 = 8204.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
  }
  // The first row wholly under the world height y.
  int RowBelow(float y) const { return static_cast<int>((cameraTop - y) * height / (2 * halfHeight)) + 1; }
};

bool Near(const platform::Color& a, const platform::Color& b, float by = 2.5f / 255) {
  return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}

class SkyBandTest : public EngineTest {
 protected:
  // The street's band alone, through the kitchen camera fitted to a screen as a level fits it.
  Frame Draw(const Street& street, int width, int height) {
    Global::cityID = street.City();
    platform::Camera::SetScreenSize({width, height});
    LoadScene("Band", [](platform::Scene& s) {
      platform::Node& cam = s.CreateNode("Main Camera");
      cam.AddComponent<platform::Camera>().background = kClear;
      AddSkyBand(s, s.CreateNode("GamePlay"), "Default", 0);
    });
    platform::Camera* camera = platform::Camera::Main();
    camera->orthographicSize = KitchenCameraSize(street.City(), width, height).value_or(kWideTop);
    camera->node().SetLocalPosition(KitchenCameraPosition(camera->orthographicSize));
    Frame frame{.halfHeight = camera->orthographicSize};
    frame.cameraTop = camera->node().LocalPosition().y + camera->orthographicSize;
    std::string error;
    auto device = platform::GraphicsDevice::Offscreen(width, height, &error);
    EXPECT_NE(device, nullptr) << error;
    // ASSERT macros need a void function, so a missing device returns a frame of width 0 instead;
    // the tests assert the width before At would index the empty pixels.
    if (!device) return frame;
    platform::DrawList list;
    const platform::Color clear = platform::BuildFrame(list, {width, height});
    list.Sort();
    device->Draw(list, clear);
    device->ReadPixels(frame.rgba, frame.width, frame.height);
    return frame;
  }
  testing::StreetListScope streets;
};

TEST_F(SkyBandTest, ATallScreenShowsTheStreetsOwnToneAboveTheArtAndNothingOverIt) {
  for (const Street* street : Street::All()) {
    if (!street->HasKitchen()) continue;
    SCOPED_TRACE(street->City());
    const Street::SkyBand band = street->AboveBackdrop();
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{960, 720}}) {
      const Frame f = Draw(*street, w, h);
      ASSERT_EQ(f.width, w);
      const int artTop = f.RowBelow(kWideTop);
      // More than 2 also keeps the sample at artTop - 2 on the screen.
      ASSERT_GT(artTop, 2) << "a taller screen gains a band above the art";
      EXPECT_TRUE(Near(f.At(w / 2, 0), platform::Color::Hex(band.top))) << "the screen's top edge";
      // Two rows above the boundary the tone need not equal the edge colour exactly, hence eight
      // colour steps of tolerance here against 2.5 elsewhere.
      EXPECT_TRUE(Near(f.At(3, artTop - 2), platform::Color::Hex(band.edge), 8.f / 255)) << "meeting the art";
      EXPECT_TRUE(Near(f.At(w / 2, artTop), kClear)) << "the band never reaches over the art";
    }
  }
}

TEST_F(SkyBandTest, AWideScreenShowsNoneOfTheBandWhereTheArtIs) {
  for (const Street* street : Street::All()) {
    if (!street->HasKitchen()) continue;
    SCOPED_TRACE(street->City());
    const Frame f = Draw(*street, 1280, 720);
    ASSERT_EQ(f.width, 1280);
    // A camera top below the art's top can make the row negative, so it is held at 0. The steps
    // sample 21 columns and at most 103 rows.
    for (int y = std::max(0, f.RowBelow(kWideTop)); y < f.height; y += 7) {
      for (int x = 0; x < f.width; x += 61) ASSERT_TRUE(Near(f.At(x, y), kClear)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kalvette
