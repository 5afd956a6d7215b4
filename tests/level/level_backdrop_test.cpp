// The street behind the counter at a wide screen: the awning reaches as far as
// the counter, and the backdrop and its wings meet edge to edge at the width
// the art is drawn to, whatever a picture's frame adds past it.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/level_fixture.h"
#include "platform/sprite_renderer.h"

namespace kalvette::testing {
namespace {

struct Span {
  float left, right;
};

// The part of the world a piece draws across: its picture, inside its clip if it has one.
Span Drawn(const platform::SpriteRenderer& piece) {
  glm::vec3 corners[4];
  EXPECT_TRUE(piece.WorldCorners(corners));
  Span span{std::min(corners[0].x, corners[1].x), std::max(corners[0].x, corners[1].x)};
  if (piece.clipWorld != glm::vec4(0))
    span = {std::max(span.left, piece.clipWorld.x), std::min(span.right, piece.clipWorld.z)};
  return span;
}

class LevelBackdropTest : public LevelTest {
 protected:
  std::vector<const platform::SpriteRenderer*> Pieces(const std::string& sprite) {
    std::vector<const platform::SpriteRenderer*> found;
    for (const auto& root : platform::SceneManager::ActiveScene()->Roots()) {
      if (root->name != "GamePlay") continue;
      for (const auto& child : root->Children()) {
        auto* piece = child->GetComponent<platform::SpriteRenderer>();
        if (piece && piece->sprite && piece->sprite->name == sprite) found.push_back(piece);
      }
    }
    return found;
  }
  // The pieces' spans, left to right; fails where one does not start where the one before ends.
  static Span Joined(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.left < b.left; });
    for (std::size_t i = 1; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].left, spans[i - 1].right, 1e-4f)
          << "a gap or an overlap between pieces " << i - 1 << " and " << i;
    }
    return {spans.front().left, spans.back().right};
  }
};

TEST_F(LevelBackdropTest, TheAwningRunsOnWithoutAGapAsFarAsTheCounter) {
  EnterLevel(1);
  const auto counters = Pieces("counter");
  ASSERT_EQ(counters.size(), 1u);
  const Span counter = Drawn(*counters[0]);
  std::vector<Span> awning;
  for (const auto* piece : Pieces("awning")) awning.push_back(Drawn(*piece));
  ASSERT_GT(awning.size(), 1u) << "one awning picture ends inside a 21:9 screen";
  const Span whole = Joined(awning);
  EXPECT_LE(whole.left, counter.left);
  EXPECT_GE(whole.right, counter.right);
}

TEST_F(LevelBackdropTest, TheBackdropAndItsWingsMeetAtTheArtsWidthNotAtTheirFrames) {
  EnterLevel(1);
  const auto backdrops = Pieces("backdrop");
  const auto wings = Pieces("backdropWing");
  ASSERT_EQ(backdrops.size(), 1u);
  ASSERT_EQ(wings.size(), 2u);
  // A picture's frame can come out wider than the 1360 it is drawn to (a line's
  // round end past the edge): a wing laid against the frame leaves a sliver.
  const Span backdrop = Drawn(*backdrops[0]);
  EXPECT_NEAR((backdrop.right - backdrop.left) * platform::kReferencePixelsPerUnit, 1360.f, 0.01f);
  Joined({Drawn(*wings[0]), backdrop, Drawn(*wings[1])});
}

}  // namespace
}  // namespace kalvette::testing
