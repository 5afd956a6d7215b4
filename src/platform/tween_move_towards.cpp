/*
 * Steps a number or a vector toward its target and returns the target on arrival; both vector
 * overloads share one template.
 */
#include "platform/tween_move_towards.h"

#include <cmath>

namespace platform {

namespace {

template <typename V>
V Towards(const V& current, const V& target, float maxDelta) {
  V offset = target - current;
  float distance = glm::length(offset);
  // The zero test keeps a negative maxDelta from reaching the division with a distance of 0.
  if (distance == 0 || distance <= maxDelta) return target;
  return current + offset / distance * maxDelta;
}

}  // namespace

float MoveTowards(float current, float target, float maxDelta) {
  float distance = std::fabs(target - current);
  if (distance <= maxDelta) return target;
  // From 5 toward 2 with a step of 1, copysign gives -1 and the result is 4.
  return current + std::copysign(maxDelta, target - current);
}

glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDelta) {
  return Towards(current, target, maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  return Towards(current, target, maxDelta);
}

}  // namespace platform
