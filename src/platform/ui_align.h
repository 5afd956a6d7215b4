#pragma once
// Nine-way alignment, shared by labels (where the text sits in its box) and
// layouts (where the children sit in theirs).

#include <glm/glm.hpp>

namespace platform {

enum class UiAlign { kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight };

// How far along each axis the aligned thing sits: x 0 left .. 1 right, y 0 top .. 1 bottom.
inline glm::vec2 AlignFactor(UiAlign a) {
  static constexpr float kColumn[3] = {0, 0.5f, 1};
  int i = static_cast<int>(a);
  return {kColumn[i % 3], kColumn[i / 3]};
}

}  // namespace platform
