#pragma once
// How the guide's hand holds itself round its fingertip: hanging below it or
// above it with the palm to either side, or lying beside it pointing left or
// right. A hand that points at a quest's picture or a countdown must not lie
// over the words next to it, so the pose is chosen against what is written.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <vector>

#include "tutorial/panel_place.h"

namespace kalvette {

struct HandPose {
  float turn = 0;         // degrees, anticlockwise: 90 points the finger left, the hand lying to its right
  glm::vec2 scale{1, 1};  // a mirror across the finger (x) or the hand above it (y)
  glm::quat Rotation() const;
};

// Where the hand's picture lies in a pose, in canvas units (y up).
using HandBoxOf = std::function<Box(const HandPose&)>;

// The pose that covers least of `words`, less the clear rim round the picture, and stays on a
// canvas of `canvas` size; among those that cover the words equally, the one that hides the least share
// of the other `buttons` in view, so that the hand is not read as pointing at one of them. `usual` (the
// one the hand takes where it covers nothing) wins ties.
HandPose ChooseHandPose(const HandPose& usual, const HandBoxOf& boxOf, glm::vec2 canvas, const std::vector<Box>& words,
                        const std::vector<Box>& buttons = {});

}  // namespace kalvette
