#pragma once
// The ready-made tweens: moving, scaling and turning a node, fading a sprite,
// and counting a number up. A node's tweens start from wherever the node is
// when their delay ends. For anything else (an interface image's colour, a
// volume) pass a setter to TweenFloat or TweenColor, owned by the object
// whose death should end it.

#include <glm/glm.hpp>

#include <functional>

#include "platform/color.h"
#include "platform/tween.h"

namespace platform {

class Node;
class SpriteRenderer;

Tween MoveLocal(Node& node, const glm::vec3& to, float duration);
Tween Move(Node& node, const glm::vec3& worldTo, float duration);
Tween ScaleTo(Node& node, const glm::vec3& to, float duration);
// Turns the local z angle to `degrees`, the long way round if asked (0 to 720 is two turns).
Tween RotateZ(Node& node, float degrees, float duration);
// The renderer's colour alpha, from what it is when the tween starts.
Tween Fade(SpriteRenderer& renderer, float alpha, float duration);

Tween TweenFloat(const Object& owner, float from, float to, float duration, std::function<void(float)> set);
Tween TweenColor(const Object& owner, const Color& from, const Color& to, float duration,
                 std::function<void(const Color&)> set);
// Whole numbers from `from` to `to` (coin counters); the last call is always `to`.
Tween CountTo(const Object& owner, int from, int to, float duration, std::function<void(int)> set);

}  // namespace platform
