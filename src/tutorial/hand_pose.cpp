#include "tutorial/hand_pose.h"

#include <algorithm>
#include <array>

namespace kalvette {

namespace {

// The hand's picture is clear round a thin rim: words may show through that much of it.
constexpr float kRimShare = 0.03f;
constexpr float kOnCanvasSlack = 1;

// Upright first, as the hand is drawn, then lying down; the usual pose is tried before all of them.
// Where a countdown sits along the screen's foot under its caption no full-size hand fits between
// them, so a smaller one comes last.
constexpr float kSmall = 0.75f;
constexpr std::array<HandPose, 16> kPoses = {{
    {0, {1, 1}},
    {0, {-1, 1}},
    {0, {1, -1}},
    {0, {-1, -1}},
    {90, {-1, 1}},
    {90, {1, 1}},
    {-90, {1, 1}},
    {-90, {-1, 1}},
    {0, {kSmall, kSmall}},
    {0, {-kSmall, kSmall}},
    {0, {kSmall, -kSmall}},
    {0, {-kSmall, -kSmall}},
    {90, {-kSmall, kSmall}},
    {90, {kSmall, kSmall}},
    {-90, {kSmall, kSmall}},
    {-90, {-kSmall, kSmall}},
}};

Box Shrunk(const Box& b) {
  const glm::vec2 rim = (b.max - b.min) * kRimShare;
  return {b.min + rim, b.max - rim};
}

bool OnCanvas(const Box& b, glm::vec2 canvas) {
  return b.min.x >= -kOnCanvasSlack && b.min.y >= -kOnCanvasSlack && b.max.x <= canvas.x + kOnCanvasSlack &&
         b.max.y <= canvas.y + kOnCanvasSlack;
}

}  // namespace

glm::quat HandPose::Rotation() const { return glm::angleAxis(glm::radians(turn), glm::vec3{0, 0, 1}); }

HandPose ChooseHandPose(const HandPose& usual, const HandBoxOf& boxOf, glm::vec2 canvas,
                        const std::vector<Box>& words) {
  const auto covered = [&](const HandPose& pose) {
    const Box hand = Shrunk(boxOf(pose));
    float sum = 0;
    for (const Box& w : words) sum += w.OverlapArea(hand);
    return sum;
  };
  HandPose best = usual;
  float least = covered(usual);
  for (const HandPose& pose : kPoses) {
    if (least <= 0) break;
    if (!OnCanvas(boxOf(pose), canvas)) continue;
    if (const float c = covered(pose); c < least) {
      best = pose;
      least = c;
    }
  }
  return best;
}

}  // namespace kalvette
