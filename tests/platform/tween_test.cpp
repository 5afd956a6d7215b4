#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/tween_move_towards.h"
#include "platform/tween_presets.h"

using namespace platform;

namespace {

// Steps toward the target as game loops do and returns the number of steps
// taken; fails on overshoot or a loop that would never end.
template <typename V>
int Walk(V from, V to, float step) {
  int steps = 0;
  float last = glm::length(glm::vec<V::length(), float>(to - from));
  while (from != to) {
    from = MoveTowards(from, to, step);
    float left = glm::length(glm::vec<V::length(), float>(to - from));
    EXPECT_LT(left, last) << "no progress or overshoot at step " << steps;
    last = left;
    if (++steps > 100000) break;
  }
  return steps;
}

class Tweens : public EngineTest {
 protected:
  Node* MakeNode(const char* name) {
    Node* n = nullptr;
    LoadScene(name, [&](Scene& s) { n = &s.CreateNode(name); });
    return n;
  }
};

}  // namespace

TEST(MoveTowards, LandsExactlyOnTheTargetWithoutOvershoot) {
  struct Case {
    glm::vec3 from, to;
    float step;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, 0.1f},                   // 0.1 is not exact in binary
      {{-3.3f, 7.1f, -10}, {2.2f, -4.4f, -5}, 1.5f},  // a trail flying across the screen
      {{1000.25f, -999.5f, 0}, {1000.5f, -999, 0}, 0.07f},
      {{0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, 2},  // already there
      {{0, 0, 0}, {0.5f, 0, 0}, 120 / 60.f},        // one step covers it
  };
  for (const Case& c : cases) {
    int steps = Walk(c.from, c.to, c.step);
    float distance = glm::length(c.to - c.from);
    EXPECT_LE(steps, static_cast<int>(std::ceil(distance / c.step)) + 1) << c.step;
    EXPECT_EQ(MoveTowards(c.from, c.to, distance + 1), c.to);
    Walk(glm::vec2(c.from), glm::vec2(c.to), c.step);
  }
  float x = 0.1f;
  int steps = 0;
  while (x != 0.7f && steps < 100) x = MoveTowards(x, 0.7f, 0.1f), ++steps;
  EXPECT_EQ(x, 0.7f);
  EXPECT_EQ(MoveTowards(5.f, -5.f, 3.f), 2.f);
}

TEST_F(Tweens, ScaledStandsStillAtTimeScaleZeroWhileUnscaledGoesOn) {
  Node* game = MakeNode("Game");
  Node& menu = CreateNode("Menu");
  int gameDone = 0, menuDone = 0;
  MoveLocal(*game, {1, 0, 0}, 1).OnComplete([&] { ++gameDone; });
  Tween menuTween = MoveLocal(menu, {1, 0, 0}, 1).SetUnscaled().OnComplete([&] { ++menuDone; });
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(game->LocalPosition().x, 0);
  EXPECT_NEAR(menu.LocalPosition().x, 0.5f, 0.02f);
  Frames(40);
  EXPECT_EQ(menu.LocalPosition(), glm::vec3(1, 0, 0));  // exactly on the goal
  EXPECT_EQ(menuDone, 1);
  EXPECT_FALSE(menuTween.IsActive());
  EXPECT_EQ(gameDone, 0);
  Time::SetTimeScale(1);
  Frames(61);
  EXPECT_EQ(game->LocalPosition(), glm::vec3(1, 0, 0));
  EXPECT_EQ(gameDone, 1);
  EXPECT_EQ(menuDone, 1);
}

TEST_F(Tweens, LoopsRestartOrYoyoAndEndWhereTheLastRoundEnds) {
  Node* n = MakeNode("Counter");
  float yoyo = -1, restart = -1;
  int yoyoDone = 0, foreverDone = 0;
  TweenFloat(*n, 0, 1, 0.5f, [&](float v) { yoyo = v; }).SetLoops(2, LoopType::kYoyo).OnComplete([&] { ++yoyoDone; });
  TweenFloat(*n, 0, 1, 0.5f, [&](float v) { restart = v; }).SetLoops(3);
  Tween forever =
      ScaleTo(*n, {2, 2, 2}, 0.2f).SetLoops(kInfiniteLoops, LoopType::kYoyo).OnComplete([&] { ++foreverDone; });
  Frames(15);  // 0.25 s
  EXPECT_NEAR(yoyo, 0.5f, 0.02f);
  Frames(30);  // 0.75 s: on the way back
  EXPECT_NEAR(yoyo, 0.5f, 0.02f);
  EXPECT_NEAR(restart, 0.5f, 0.02f);
  Frames(16);          // past 1 s
  EXPECT_EQ(yoyo, 0);  // two yoyo rounds end at the start, exactly
  EXPECT_EQ(yoyoDone, 1);
  Frames(30);
  EXPECT_EQ(restart, 1);
  Frames(600);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_EQ(foreverDone, 0);
  forever.Kill(true);  // completing a forever tween lands it on its goal
  EXPECT_EQ(n->LocalScale(), glm::vec3(2));
  EXPECT_EQ(foreverDone, 1);
}

TEST_F(Tweens, DelayEaseAndCountingLandOnTheGoal) {
  Node* n = MakeNode("Coins");
  std::vector<int> shown;
  float bounced = 0, peak = 0;
  CountTo(*n, 10, 250, 0.5f, [&](int v) { shown.push_back(v); }).SetDelay(0.5f);
  TweenFloat(*n, 0, 1, 0.5f, [&](float v) {
    bounced = v;
    peak = std::max(peak, v);
  }).SetEase(Ease::kOutBack);
  Frames(29);
  EXPECT_TRUE(shown.empty());  // still waiting out the delay
  Frames(40);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 250);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(peak, 1.05f);  // out-back overshoots on the way...
  EXPECT_EQ(bounced, 1);   // ...and settles exactly
  for (Ease e : {Ease::kLinear, Ease::kInQuad, Ease::kOutQuad, Ease::kInOutQuad, Ease::kOutBack, Ease::kOutElastic,
                 Ease::kOutBounce}) {
    EXPECT_EQ(ApplyEase(e, 0), 0);
    EXPECT_EQ(ApplyEase(e, 1), 1);
    EXPECT_NEAR(ApplyEase(e, 0.999f), 1, 0.05f);
  }
}

TEST_F(Tweens, DieWithTheirNodeAndCanBeKilledByNode) {
  Node* plate = MakeNode("Plate");
  Node& ghost = CreateNode("Ghost", plate);
  auto& sprite = ghost.AddComponent<SpriteRenderer>();
  int calls = 0;
  MoveLocal(ghost, {5, 0, 0}, 1).OnComplete([&] { ++calls; });
  Fade(sprite, 0, 1).OnComplete([&] { ++calls; });
  Tween survivor = MoveLocal(*plate, {1, 1, 0}, 1);
  Frames(10);
  EXPECT_TRUE(IsTweening(ghost));  // the fade belongs to a component of the node
  Destroy(ghost);
  Frames(100);  // would touch freed memory under the sanitizer
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(survivor.IsActive());  // finished normally meanwhile
  EXPECT_EQ(ActiveTweenCount(), 0);

  int done = 0;
  MoveLocal(*plate, {3, 0, 0}, 1).OnComplete([&] { ++done; });
  RotateZ(*plate, 90, 1);
  Frames(10);
  KillTweens(*plate, true);
  EXPECT_EQ(plate->LocalPosition(), glm::vec3(3, 0, 0));
  EXPECT_NEAR(plate->LocalEulerZ(), 90, 1e-3);
  EXPECT_EQ(done, 1);
  Tween quiet = MoveLocal(*plate, {0, 0, 0}, 1).OnComplete([&] { ++done; });
  Frames(10);
  quiet.Kill();
  Frames(100);
  EXPECT_EQ(done, 1);
  EXPECT_GT(plate->LocalPosition().x, 2);  // killed where it was
}

TEST_F(Tweens, AdvanceInTheOrderTheyWereMade) {
  Node* n = MakeNode("Truck");
  std::vector<int> order;
  TweenFloat(*n, 0, 1, 1, [&](float) { order.push_back(1); });
  TweenFloat(*n, 0, 1, 1, [&](float) { order.push_back(2); });
  MoveLocal(*n, {1, 0, 0}, 1);
  MoveLocal(*n, {-1, 0, 0}, 1);  // made last, so it has the last word each frame
  Frames(30);
  EXPECT_LT(n->LocalPosition().x, 0);
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{1, 2, 1, 2}));
}
