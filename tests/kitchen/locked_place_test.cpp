// A locked place is its own picture dimmed under one padlock badge, and gets
// its own colours back the moment the kitchen opens it.

#include <gtest/gtest.h>

#include "kitchen/locked_place.h"
#include "platform/engine_fixture.h"
#include "platform/sprite_renderer.h"

namespace kalvette::testing {
namespace {

class LockedPlaceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("Locks", [this](platform::Scene& scene) {
      place = &scene.CreateNode("Oven");
      place->SetLocalScale({0.5f, 0.5f, 1});
      body = &place->AddComponent<platform::SpriteRenderer>();
      body->color = platform::Color{1, 0.8f, 0.6f, 0.9f};
      door = &scene.CreateNode("Door", place).AddComponent<platform::SpriteRenderer>();
      lock = &LockedPlace(*place, "Locked", {0, 0, -0.1f}, 12);
    });
  }
  platform::Node* place = nullptr;
  platform::SpriteRenderer* body = nullptr;
  platform::SpriteRenderer* door = nullptr;
  platform::Node* lock = nullptr;
};

TEST_F(LockedPlaceTest, ThePlaceIsDimWhileLockedAndItselfOnceOpened) {
  Frames(1);
  const platform::Color dim = platform::Color{1, 0.8f, 0.6f, 0.9f} * LockedLook::kDim;
  EXPECT_EQ(body->color, dim);
  EXPECT_EQ(door->color, LockedLook::kDim);
  EXPECT_EQ(lock->GetComponent<platform::SpriteRenderer>()->color, platform::Color::White()) << "the badge is dimmed";
  // The badge keeps its screen size on a place drawn at half scale.
  EXPECT_FLOAT_EQ(lock->LossyScale().x, lock->LossyScale().y);

  // A light the kitchen shows on the locked place later is dim as well.
  auto& light =
      platform::SceneManager::ActiveScene()->CreateNode("Light", place).AddComponent<platform::SpriteRenderer>();
  Frames(1);
  EXPECT_EQ(light.color, LockedLook::kDim);

  lock->SetActive(false);
  EXPECT_EQ(body->color, (platform::Color{1, 0.8f, 0.6f, 0.9f}));
  EXPECT_EQ(door->color, platform::Color::White());
  EXPECT_EQ(light.color, platform::Color::White());

  // Locked again (a level with fewer places), dimmed again once, not twice.
  lock->SetActive(true);
  Frames(2);
  EXPECT_EQ(body->color, dim);
}

// The kitchen fades a place past its capacity and whitens it as it opens it:
// the lock dims what the kitchen painted and leaves the opening colour alone.
TEST_F(LockedPlaceTest, TheKitchensOwnColoursWinOverTheLock) {
  Frames(1);
  const platform::Color faded{1, 1, 1, 0.45f};
  body->color = faded;
  Frames(1);
  EXPECT_EQ(body->color, faded * LockedLook::kDim) << "a place repainted while locked shows at full light";
  body->color = platform::Color::White();
  lock->SetActive(false);
  EXPECT_EQ(body->color, platform::Color::White()) << "the opened place took back a colour from before";
}

}  // namespace
}  // namespace kalvette::testing
