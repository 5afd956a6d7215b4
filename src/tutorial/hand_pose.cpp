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

HandPose ChooseHandPose(const HandPose& usual, const HandBoxOf& boxOf, glm::vec2 canvas, const std::vector<Box>& words,
                        const std::vector<Box>& buttons) {
  struct Cover {
    float words = 0, buttons = 0;  // the words' area covered; the shares of the buttons hidden, summed
    bool operator<(const Cover& o) const { return words < o.words || (words == o.words && buttons < o.buttons); }
    bool None() const { return words <= 0 && buttons <= 0; }
  };
  const auto covered = [&](const HandPose& pose) {
    const Box hand = Shrunk(boxOf(pose));
    Cover c;
    for (const Box& w : words) c.words += w.OverlapArea(hand);
    for (const Box& b : buttons) {
      const glm::vec2 side = b.max - b.min;
      if (side.x > 0 && side.y > 0) c.buttons += b.OverlapArea(hand) / (side.x * side.y);
    }
    return c;
  };
  HandPose best = usual;
  Cover least = covered(usual);
  for (const HandPose& pose : kPoses) {
    if (least.None()) break;
    if (!OnCanvas(boxOf(pose), canvas)) continue;
    if (const Cover c = covered(pose); c < least) {
      best = pose;
      least = c;
    }
  }
  return best;
}

}  // namespace kalvette
