// The small visual helpers: the viewport fit, the glow, dragging, the reward
// ring and the random helpers.

#include <gtest/gtest.h>

#include <set>

#include "platform/collider.h"
#include "platform/engine_fixture.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "playtest/driver.h"
#include "shell/visual_helpers/drag_object.h"
#include "shell/visual_helpers/fixed_ratio.h"
#include "shell/visual_helpers/glow_script.h"
#include "shell/visual_helpers/plugin_extension.h"
#include "shell/visual_helpers/random_generator.h"
#include "shell/visual_helpers/random_reward_position.h"

namespace kalvette {
namespace {

TEST(FixedRatioTest, KnownRatiosGetTheirViewportAndOthersKeepTheirs) {
  struct Case {
    float width, height;
    std::optional<glm::vec4> viewport;
  };
  // A viewport is x, y, width and height as parts of the screen. For 1440 by 900 that is a band
  // 0.9 high starting at 0.05, which leaves 0.05 free on either side of it.
  const Case cases[] = {
      {1536, 2048, glm::vec4(0.1666667f, 0, 0.75f, 1)},  // 3:4 portrait
      {2048, 1536, glm::vec4(0, 0.125f, 1, 0.745f)},     // 4:3
      {1080, 1920, glm::vec4(0, 0, 0.99f, 1)},           // 9:16
      {1920, 1080, glm::vec4(0, 0, 1, 1)},               // 16:9
      {1440, 900, glm::vec4(0, 0.05f, 1, 0.9f)},         // 8:5
      {1080, 2340, std::nullopt},                        // "0.46": not in the table
  };
  for (const Case& c : cases) {
    auto got = FixedRatioViewport(c.width, c.height);
    ASSERT_EQ(got.has_value(), c.viewport.has_value()) << c.width << "x" << c.height;
    // A ratio outside the table gives no viewport; both sides are empty then, and reading either
    // would be undefined.
    if (!got) continue;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*got)[i], (*c.viewport)[i], 1e-5f) << c.width << "x" << c.height;
  }
}

using HelpersTest = EngineTest;

TEST_F(HelpersTest, TheGlowFallsToHalfAndRisesToFullAFrameStepAtATime) {
  platform::Node& n = platform::CreateNode("Glow");
  auto& sprite = n.AddComponent<platform::SpriteRenderer>();
  auto& glow = n.AddComponent<GlowScript>();
  glow.speed = 0.5f;
  Frames(1);
  // One frame at speed 0.5 takes 0.05 off the full alpha. Half the range is thus 10 frames, a fall
  // and rise about 20, and the 60 frames below cover some three rounds.
  EXPECT_NEAR(sprite.color.a, 0.95f, 1e-5f);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    lowest = std::min(lowest, sprite.color.a);
    highest = std::max(highest, sprite.color.a);
  }
  // The tolerance is one step of 0.05 plus rounding, since the glow may turn a step before or
  // after its limit.
  EXPECT_NEAR(lowest, 0.5f, 0.051f);
  EXPECT_NEAR(highest, 1.0f, 0.051f);
}

TEST_F(HelpersTest, ReadyMadeRandomHelpersKeepTheirPromises) {
  // With nothing to choose from, the answer is -1 rather than a failure.
  EXPECT_EQ(RandomGenerator::GetRandomValue({}), -1);
  EXPECT_EQ(RandomGenerator::GetRandomValue({{7, 7, 1.0f}}), 7);
  std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8}, b = a;
  PluginExtension::Shuffle(a, 42);
  PluginExtension::Shuffle(b, 42);
  EXPECT_EQ(a, b) << "the same seed, the same order";
  // Multisets ignore order but count duplicates, so this shows that shuffling neither lost nor
  // doubled a value.
  EXPECT_EQ(std::multiset<int>(a.begin(), a.end()), std::multiset<int>({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(HelpersTest, TheRingGetsEightComboPicturesAtLeastThreeSlotsApart) {
  platform::Node& ring = platform::CreateNode("Ring");
  auto& place = ring.AddComponent<RandomRewardPosition>();
  // Eight pictures three slots apart take up 24 slots even when counted round the ring, so 28
  // leave room for the draw to vary.
  for (int i = 0; i < 28; ++i) {
    place.imageOfRewardss.emplace_back(
        &platform::CreateNode("Slot" + std::to_string(i), &ring).AddComponent<platform::UiImage>());
  }
  for (int i = 0; i < 3; ++i) place.noComboImages.push_back(std::make_shared<platform::Sprite>());
  // Each sprite is an object of its own, so comparing pointers below tells which picture a slot
  // got.
  for (int i = 0; i < 8; ++i) place.comboImages.push_back(std::make_shared<platform::Sprite>());
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    platform::GameRandom().Seed(seed);
    place.FindRandomPositionForGiftPlacment();
    // The same component is filled once per seed. Exactly eight entries each time means the lists
    // are built anew and do not grow from call to call.
    ASSERT_EQ(place.indexes.size(), 8u);
    ASSERT_EQ(place.rewardImageList.size(), 8u);
    // A copy is sorted because the order of indexes carries meaning: entry k is the slot that
    // holds combo picture k, as the last loop checks. Among sorted neighbours, a slot used twice
    // would show as a gap of 0.
    std::vector<int> sorted = place.indexes;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i] - sorted[i - 1], 3) << "seed " << seed;
    for (std::size_t k = 0; k < 8; ++k) {
      const auto& image = place.imageOfRewardss[static_cast<std::size_t>(place.indexes[k])];
      EXPECT_EQ(&image->node(), place.rewardImageList[k].Get());
      EXPECT_EQ(image->sprite, place.comboImages[k]);
    }
  }
}

// A tray the player drags a copy from; the copy travels back slowly enough to touch the tray again.
void BuildDragLab(platform::Scene& s) {
  platform::Node& cam = s.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>();
  platform::Node& tray = s.CreateNode("Tray");
  tray.AddComponent<platform::BoxCollider>().size = {2, 2};
  auto& drag = tray.AddComponent<DragObject>();
  drag.isCreateClone = true;
  drag.offsetZ = 20;
  drag.positionResetSpeed = 6;
}

// Counting by name finds the copies too, because a copy carries the name of the tray it was made
// from. The callback returns true to keep the walk going.
int TraysAround() {
  int count = 0;
  platform::ForEachNode(
      [&count](platform::Node& n) {
        count += n.name == "Tray";
        return true;
      },
      false);
  return count;
}

TEST(DragObjectTest, ACopyFollowsTheFingerAndASecondTouchWhileItTravelsBackIsIgnored) {
  playtest::Driver driver;
  playtest::DriverOptions options;
  options.firstScene = "DragLab";
  // The lab is not one of the game's scenes, so it is registered through the options and is known
  // when the driver loads its first scene.
  options.registerMoreScenes = [] { platform::SceneManager::Register("DragLab", BuildDragLab); };
  std::string error;
  ASSERT_TRUE(driver.Start(options, &error)) << error;
  platform::Camera& camera = *platform::Camera::Main();
  // Touch points are worked out through the camera, so they fit whatever window the driver opens.
  // The collider is 2 by 2 around the origin and reaches 1 each way, so (4, 2) is well off the
  // tray.
  glm::vec2 tray = camera.WorldToScreenPoint({0, 0, 0});
  glm::vec2 away = camera.WorldToScreenPoint({4, 2, 0});
  driver.TouchAt(tray, true);
  platform::Input::FeedPointerMove(away);
  driver.Frames(2);
  EXPECT_EQ(TraysAround(), 2) << "the tray and the copy in the hand";
  driver.TouchAt(away, false);
  driver.TouchAt(tray, true);  // the tray again, while the copy is on its way back
  driver.TouchAt(tray, false);
  EXPECT_EQ(TraysAround(), 2);
  // Time for the copy to get home and be removed. Only then does the next touch on the tray make a
  // new one, which brings the count back to 2.
  driver.Wait(2);
  EXPECT_EQ(TraysAround(), 1) << "the copy went once it was home";
  driver.TouchAt(tray, true);
  EXPECT_EQ(TraysAround(), 2) << "a new drag once the last one ended";
  driver.TouchAt(tray, false);
  EXPECT_EQ(driver.Errors(), 0);
}

}  // namespace
}  // namespace kalvette
