#pragma once
// Moving a value toward a target by at most a step. Once the target is within
// the step the result is the target itself, so `while (p != target)` loops
// end and equality tests hold.

#include <glm/glm.hpp>

namespace platform {

float MoveTowards(float current, float target, float maxDelta);
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

}  // namespace platform
